// The Play, Force Lead Card: the user names the card the opening leader
// must lead ("AS", "9C", "10H"); accepting it replays the play of the deal
// with that lead.
#pragma once

#include <string>

#include "platform/forms.h"

namespace kestrix {

extern bool LeadCardAccepted;  // Set took the text in the current showing

// True for the two forms of a card: a rank 2..9, A, K, Q or J and a suit
// letter S, H, D or C, or "10" and a suit letter.
bool IsLeadCardText(const std::string& text);

// The window, modal; returns its text as it closed (empty: no lead forced).
std::string ShowLeadCardWindow();

class LeadCardForm : public Form {
public:
    LeadCardForm();

protected:
    void OnShow() override;
    void OnClick(const std::string& id) override;
    bool OnCloseQuery() override;
};

} // namespace kestrix
