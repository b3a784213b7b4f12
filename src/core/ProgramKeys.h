#pragma once

#include <QString>

#include <optional>

// Built-in keys of the program: the substitution tables of the configuration-file scrambler and the
// alphabet and key of the password cipher. They live in a key file shipped beside the program, so
// that no secret is compiled in; other modules of the suite use the same values.
struct ProgramKeys {
    QString ScrambleTableA;    // 96 printable characters, one per position of the reference alphabet
    QString ScrambleTableB;
    QString PasswordAlphabet;  // the 26 letters and 10 digits in the program's own order
    QString PasswordKey;       // 8 letters

    static QString FileName();  // "mirtxat-keys.json"

    // Reads and checks a key file. On failure returns nothing and, when asked, a message for the user.
    static std::optional<ProgramKeys> Load(const QString& path, QString* error = nullptr);

    // The keys the program runs with; Install() is called once at start (tests install their own).
    static void Install(const ProgramKeys& keys);
    static const ProgramKeys& Installed();
    static bool IsInstalled();
};
