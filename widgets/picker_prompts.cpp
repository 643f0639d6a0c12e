/*
 * Looks for the pickers in the object behind prompts() by a dynamic_cast, and falls back to one
 * shared object that refuses each pick.
 */
#include "widgets/picker_prompts.h"

#include "system/prompts.h"

namespace {
class CancelledPickers : public PickerPrompts {
public:
    bool chooseFont(QFont&) override { return false; }
    bool chooseColor(QColor&) override { return false; }
    bool printerSetup(QPrinter&) override { return false; }
};
} // namespace

PickerPrompts& pickerPrompts()
{
    if (auto* pickers = dynamic_cast<PickerPrompts*>(&prompts()))
        return *pickers;
    static CancelledPickers cancelled;
    return cancelled;
}
