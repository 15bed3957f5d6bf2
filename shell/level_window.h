// The Level command's window: it explains the default conventions and
// leads to the two convention cards; it changes no player level.
#pragma once

#include "platform/forms.h"

namespace kestrix {

void ShowLevelWindow();

class LevelForm : public Form {
public:
    LevelForm();

protected:
    void OnClick(const std::string& id) override;
};

} // namespace kestrix
