#pragma once

// Forces the Brazilian conventions the screens rely on (date dd/MM/yyyy, decimal ",", thousands ".")
// for everything the program formats or parses; no system setting is changed.
namespace RegionalSettings {
void Apply();
}
