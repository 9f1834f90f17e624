#pragma once

#include "platform/form_description.h"

// The main window as it was laid out, at 96 dpi.
const TFormDescription& Form1Description();
