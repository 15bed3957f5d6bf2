// Special Features, Options, Convention Alerts: the 35 alert switches of
// Prefs on two pages (20 and 15), each a box that sets its switch at once.
// Nothing is disabled, whatever the player level.
#pragma once

#include "platform/forms.h"

namespace kestrix {

// The menu command's window: the first page, modal.
void ShowConventionAlerts();

class ConventionAlertsPage : public Form {
public:
    // page 1 (20 switches and MORE) or 2 (the other 15).
    explicit ConventionAlertsPage(int page);

protected:
    void OnShow() override;
    void OnClick(const std::string& id) override;

private:
    int page_;
};

} // namespace kestrix
