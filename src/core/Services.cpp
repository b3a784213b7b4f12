#include "Services.h"

Services& AppServices()
{
    static SystemClock systemClock;
    static Services services{nullptr, &systemClock};
    return services;
}
