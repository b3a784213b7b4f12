#pragma once

class Database;

// The session loads shared by the two ways the program starts.
namespace SessionStart {

enum class LoadResult { Loaded, NoPermission, Failed };

inline constexpr const char* NoPermissionMessage = "Verifique parâmetros de conexão e permissão de acesso.";

// The user's first permitted company, the window arrangement and the rescale flag (command-line start).
// A database error is shown with the standard error message and skips the rest of the load.
LoadResult LoadSessionParameters(Database& db);

// Writes the program's version for (CompanyCode, module) into DocNumero, inserting the row the first
// time. A failure is rolled back and shown; start-up goes on.
void StampVersion(Database& db);

}  // namespace SessionStart
