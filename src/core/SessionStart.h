#pragma once

class Database;
struct Services;

// The session loads shared by the two ways the program starts.
namespace SessionStart {

enum class LoadResult { Loaded, NoPermission, Failed };

inline constexpr const char* NoPermissionMessage = "Verifique parâmetros de conexão e permissão de acesso.";

// The user's first permitted company, the window arrangement and the rescale flag (command-line start).
// A database error is shown with the standard error message (through the services) and skips the rest of the load.
LoadResult LoadSessionParameters(const Services& services, Database& db);

// Writes the program's version for (CompanyCode, module) into DocNumero, inserting the row the first
// time. A failure is rolled back and shown; start-up goes on.
void StampVersion(const Services& services, Database& db);

}  // namespace SessionStart
