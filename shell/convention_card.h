// The convention-card dialog: three pages that edit one of the two
// convention cards of Prefs, the own card or the opponents' (chosen by
// EditEnemyCardF). The first page holds the bidding system, the ace ask,
// jump overcalls, two-bids, the notrump range and a few conventions; its
// MORE opens the second page (the other constructive and competitive
// conventions), whose MORE opens the third (the defence to an opposing
// 1NT). The pages enforce the ties between the choices and the limits of
// the player level; every change goes straight into Prefs.
#pragma once

#include <cstdint>
#include <string>

#include "platform/forms.h"

namespace kestrix {

// The pages edit the opponents' card while set, the own card while clear.
extern bool EditEnemyCardF;

// A field of the card being edited, by the own card's field name
// ("ACOLF" is EnemyACOLF while the opponents' card is edited). An unknown
// name stops the program.
std::uint8_t& CardField(const std::string& name);

// The menu command's page: the first page, modal.
void ShowConventionCard();

class ConventionCardPage1 : public Form {
public:
    ConventionCardPage1();

protected:
    void OnShow() override;
    void OnClick(const std::string& id) override;

private:
    void LoadCard();
    void CheckStrongRangeButton();
    void RangeClick(const std::string& id);
    bool skipAmStdClick_ = false;
};

class ConventionCardPage2 : public Form {
public:
    // The first page, whose Gerber button the splinter box enables.
    explicit ConventionCardPage2(Form* firstPage);

protected:
    void OnShow() override;
    void OnClick(const std::string& id) override;

private:
    Form* firstPage_;
};

class ConventionCardPage3 : public Form {
public:
    ConventionCardPage3();

protected:
    void OnShow() override;
    void OnClick(const std::string& id) override;
    bool OnCloseQuery() override;
};

} // namespace kestrix
