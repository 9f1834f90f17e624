#pragma once

#include <QKeyEvent>
#include <string>

// The characters a key press types, in UTF-16. Ctrl with a letter types
// the letter's control character; a press with Alt held and a key without
// text type nothing.
std::u16string TypedCharacters(const QKeyEvent& event);
