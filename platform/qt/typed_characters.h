#pragma once

#include <QKeyEvent>
#include <string>

// The characters a key press types, as bytes of the system's single-byte
// code page (Windows-1251 here, as for the region files). Ctrl with a
// letter types the letter's control character; a press with Alt held, a key
// without text and a character the code page lacks type nothing.
std::string TypedCharacters(const QKeyEvent& event);
