#pragma once

// The system's registration of the ODBC drivers (odbcinst.ini) may switch a driver's logs on: Debian
// registers the PostgreSQL driver with CommLog=1, and that driver reads its process-wide switch from
// the registration alone, whatever the connect string says; it then leaves a log file in the temporary
// folder. When the registration switches any log on, the process reads the drivers from a private copy
// with every log switch off; the system's data sources (odbc.ini) stay where they are.
// Runs once, before the first ODBC call.
void UseDriverRegistrationWithoutLogs();
