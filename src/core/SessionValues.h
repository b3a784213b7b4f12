#pragma once

#include <QString>

// Process-wide values of the working session: filled at start-up or login, read by every screen.
struct SessionValues {
    QString ConfigFileName;
    QString DbKind;
    QString ConnectString;
    QString DecimalSeparator;
    QString SpecificRoutines;
    QString UserId;  // 15 characters, blank-padded
    QString CompanyCode;
    QString CallMode;
    QString CascadeWindows;
    QString AdjustedResolution;
    QString CompanyName;       // never filled by this module
    QString CompanyShortName;  // never filled by this module
    QString ActiveScreenName;
    QString ActiveScreenCaption;
};

// The one instance of the session values.
SessionValues& Session();

// Version and names of the program.
namespace ProgramInfo {
inline constexpr int VersionMajor = 6;
inline constexpr int VersionMinor = 4;
inline constexpr int VersionRevision = 3;
inline const QString ModuleId = QStringLiteral("MIRTXAT");
inline const QString ApplicationTitle = QStringLiteral("MirtXat");  // title of message boxes
inline const QString ProductTitle = QStringLiteral("MIRT Atendimento a Contratos");
QString VersionText();  // "6.4 Rev. 3"
}  // namespace ProgramInfo
