#pragma once
// The dialog and toast kit in one include: alerts, prompts, toasts and their manager.
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/dialogs/DialogPrompt.h"
