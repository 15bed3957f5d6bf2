// The bidding-alert trigger: whether the alerts raised by the last calls
// must be shown, and the alert window.
#pragma once

#include <string>
#include <vector>

namespace kestrix {

// The names of the raised alerts the window would list (each counted only
// while its alert option is on); empty when none is due.
std::vector<std::string> DueBidAlerts();
// Shows the alert window when an alert is due (nothing with all alerts
// stopped); its OK lowers the alert flags.
void ShowBidAlertsForm();

} // namespace kestrix
