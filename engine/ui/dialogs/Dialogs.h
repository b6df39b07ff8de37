#pragma once
// The dialog and toast kit in one include: alerts, prompts, toasts, their manager and the kit
// controls with their colour roles.
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/dialogs/DialogPrompt.h"
#include "engine/ui/dialogs/KitControls.h"
