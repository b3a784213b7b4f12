#pragma once

#include <QtGlobal>

// Horizontal alignment of a grid cell; a cell is centred vertically unless it wraps its text.
enum class FlexGridAlign : quint8 { Left, Center, Right };

// How a grid sort compares the key column: as text, or as numbers written the Brazilian way.
enum class FlexGridSort : quint8 { Text, Numeric };
