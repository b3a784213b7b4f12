#pragma once

class QApplication;

// What makes every window of the program look like one Portuguese desktop program: Qt's own texts
// (the Yes and No of a question, the file and print dialogs) in Brazilian Portuguese, and the
// program's icon on every top-level window. Answers whether Qt's Portuguese texts were found.
bool ApplyProgramLook(QApplication& app);
