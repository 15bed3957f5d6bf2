// The bidding alerts: the table of the alert flags (the name the alert box
// shows, the explanation page, the switch that lets a flag alone show the
// box), the test whether the box is due, the box itself and the window with
// an alert's explanation text.
#pragma once

#include <string>
#include <vector>

#include "platform/forms.h"

namespace kestrix {

// An ace ask shown as Roman Key Card: the asker's side plays RKC with a
// strain agreed, or the opponents are deep in the auction.
bool IsRKCAsk();

// The names of the raised alerts that let the box be shown (each only while
// its alert switch is on), in the box's order; empty when none is due or
// all alerts are stopped.
std::vector<std::string> DueBidAlerts();

// True when no raised alert has an explanation page.
bool NoInfoAlertPending();
// The page of the first raised alert that has one; empty when none has.
std::string AlertInfoKey();

// The alert box: names at most two raised alerts; OK lowers the flags, '?'
// shows the explanation of the first raised alert that has one.
class BdgAlertsForm : public Form {
public:
    BdgAlertsForm();
    // Puts the next raised alert's name into the first empty name label.
    void FillAlertLabels();

protected:
    void OnShow() override;
    void OnClick(const std::string& id) override;
    bool OnCloseQuery() override;

private:
    void Acknowledge();
};

// The explanation window of the first raised alert that has a page; a beep
// and nothing shown when its text file is missing.
void ShowAlertInfo();

// Shows the alert box when an alert is due (nothing with all alerts
// stopped); its OK lowers the alert flags.
void ShowBidAlertsForm();
// The alert box as the user's turn begins (the alerts of the calls made
// since the user's last one), then the open review and score windows are
// repainted. Nothing with all alerts stopped.
void ShowAlertsAndRefresh();

} // namespace kestrix
