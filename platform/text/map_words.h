#pragma once

// What a screen reader says of the map, on every system: its name, and how
// to move it. UTF-8.
inline constexpr const char* MapName = "Карта Мордовии";
inline constexpr const char* MapDescription = "Клавиши a, d, w и s сдвигают карту.";
