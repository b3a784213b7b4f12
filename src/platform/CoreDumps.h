#pragma once

// The process holds the users' password ciphers and the database login in memory: a crash must not
// leave them in a core file.
void DisableCoreDumps();
