#pragma once

#include "CodeTableScreen.h"

#include <span>

// The code-table screens of the occurrence work: occurrence status, follow-up status, occurrence type and
// commercial action type.
namespace CodeTableScreens {

std::span<const CodeTableDefinition> All();

}  // namespace CodeTableScreens
