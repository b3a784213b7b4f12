/*
 * Sets the soft and hard core-file size limits of the process to zero.
 */
#include "CoreDumps.h"

#include <sys/resource.h>

void DisableCoreDumps()
{
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
}
