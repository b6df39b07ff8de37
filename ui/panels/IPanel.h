#pragma once
// The panel role of the two panel slots lives with the widgets, below every subsystem that has a
// panel.

#include "ui/toolkit/IPanel.h"
