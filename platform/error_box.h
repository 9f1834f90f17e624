#pragma once

#include "error_report.h"

// The window system's modal message box with a stop icon and one OK button.
void ShowErrorBox(const TErrorReport& report);
