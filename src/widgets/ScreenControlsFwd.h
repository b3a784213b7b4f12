#pragma once

// The controls the screens hold as members, declared once for every screen's header.
class FlexGrid;
class MaskedEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
