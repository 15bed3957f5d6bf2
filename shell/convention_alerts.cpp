#include "shell/convention_alerts.h"

#include <cstdint>

#include "core/prefs.h"
#include "platform/platform.h"
#include "ui/window_scale.h"

namespace kestrix {

namespace {

struct AlertBox {
    int Page;
    const char* Box;
    const char* Caption;
    std::uint8_t TPrefsRec::*Field;
    bool MarksDirty;  // five switches change only their own byte
};

const AlertBox kAlerts[] = {
    {1, "ConvAltBkWdCheckBox1", "Blackwood 4 NT Convention", &TPrefsRec::ABlackwF, true},
    {1, "ConvAltCueBCheckBox2", "Cue Bidding", &TPrefsRec::ACueBF, true},
    {1, "ConvAltDruryCheckBox3", "Drury Convention [Reverse ]", &TPrefsRec::ADrury, true},
    {1, "ConvAltGerbCheckBox4", "Gerber 4 Club Convention", &TPrefsRec::AGerbF, true},
    {1, "ConvAltGamb3NTCheckBox5", "Gambling 3 NT", &TPrefsRec::AGambl3NT, true},
    {1, "ConvAltInvMinorCheckBox6", "Inverted Minor Suit Raise", &TPrefsRec::AVelkorIMR, true},
    {1, "ConvAltJumpBCheckBox7", "Jump Bid", &TPrefsRec::AJumpB, true},
    {1, "ConvAltJumpShiftCheckBox8", "Jump Shift Bid", &TPrefsRec::AJumpShiftFF, true},
    {1, "ConvAltLdDirectCheckBox9", "Lead-Directing Bids", &TPrefsRec::ALeadDir, true},
    {1, "ConvAltLtRaiseCheckBox10", "Limit Raises", &TPrefsRec::ALmtR, true},
    {1, "ConvAltMichaelsCheckBox11", "Michaels Cue Bid", &TPrefsRec::AMichaelsCueBF, true},
    {1, "ConvAltNgDblCheckBox12", "Negative Doubles", &TPrefsRec::ANgDb, true},
    {1, "ConvAltNwMinFCheckBox13", "New Minor Forcing", &TPrefsRec::ANwMinorF, true},
    {1, "ConvAltPre_EmpCheckBox14", "Pre-Emptive Bids", &TPrefsRec::APreEmpt, true},
    {1, "ConvAltRevCheckBox15", "Reverse Bid", &TPrefsRec::AReverseF, true},
    {1, "ConvAlertHerbBid", "Herbert Negative Bid", &TPrefsRec::AHerbF, true},
    {1, "ConvAltConsultM", "Consult Manual", &TPrefsRec::AConsultMF, false},
    {1, "ConvAltIntJpOverC", "Intermediate Jump Overcall", &TPrefsRec::AIntJumpOvercall, false},
    {1, "ConvAltMaxOverCDb", "Maximum Overcall Db", &TPrefsRec::AMaxDbF, false},
    {1, "ConvAltRomanKC", "Roman Keycard Blackwood", &TPrefsRec::ARKC, false},
    {2, "ConvAlt2StaymnCheckBox1", "Stayman Response", &TPrefsRec::AStayman, true},
    {2, "ConvAlt2SupportDlbCheckBox2", "Support Doubles", &TPrefsRec::ASupportDbF, true},
    {2, "ConvAlt2TransfCheckBox3", "Transfer Bids", &TPrefsRec::ATranfb, true},
    {2, "ConvAlt2TruscottCheckBox4", "Truscott Response", &TPrefsRec::ATruscott, true},
    {2, "ConvAlt2TwoOpenCheckBox5", "Two Opening Game Force", &TPrefsRec::ATwoClubForce, true},
    {2, "ConvAlt2TwoOverCheckBox6", "Two Over One Bid", &TPrefsRec::A2Over1, true},
    {2, "ConvAltUnusualCheckBox7", "Unusual NT Bid", &TPrefsRec::AUnusual2, true},
    {2, "ConvAlt2WkGameTryCheckBox8", "Weak[help] Suit Game Try", &TPrefsRec::AHelpSuitGF, true},
    {2, "ConvAlt2Wk2OpCheckBox9", "Weak Two Openings", &TPrefsRec::AWeak2Op, true},
    {2, "ConvAlt2Jacoby2NTCheckBox10", "2 NT Jacoby Response", &TPrefsRec::AJacoby2NT, true},
    {2, "ConvAlt2FourSForceCheckBox11", "4th Suit Forcing", &TPrefsRec::A4thSuitF, true},
    {2, "ConvAlt2GrandSlamCheckBox12", "5 NT Grand Slam Ask", &TPrefsRec::AGrandSlam, true},
    {2, "ConvAlt2_1NtForceCheckBox13", "1 NT Forcing Response", &TPrefsRec::AForcing1NT, true},
    {2, "ConvAltSplintCheckBox", "Splinter Bids", &TPrefsRec::ASplintB, true},
    {2, "AltConv2WkJpOverC", "Weak Jump Overcall", &TPrefsRec::AWkJumpOvercall, false},
};

} // namespace

ConventionAlertsPage::ConventionAlertsPage(int page) : page_(page)
{
    Id = page == 1 ? "ConvAlt" : "ConventionAlert2";
    Scale = ScaleByWidth();
    for (const AlertBox& a : kAlerts)
        if (a.Page == page) Add(ControlKind::CheckBox, a.Box, a.Caption);
    Add(ControlKind::Button, page == 1 ? "ConvAltOKButton1" : "ConvAlt2OKButton1", "OK").Default = true;
    if (page == 1) Add(ControlKind::Button, "ConvAltMoreButton", "MORE");
}

void ConventionAlertsPage::OnShow()
{
    for (const AlertBox& a : kAlerts)
        if (a.Page == page_ && Prefs.*(a.Field)) SetChecked(a.Box, true);
}

void ConventionAlertsPage::OnClick(const std::string& id)
{
    if (id == "ConvAltOKButton1" || id == "ConvAlt2OKButton1") {
        Close();
        return;
    }
    if (id == "ConvAltMoreButton") {
        ConventionAlertsPage second(2);
        Plat().ShowForm(second);
        SetFocus("ConvAltOKButton1");
        return;
    }
    for (const AlertBox& a : kAlerts)
        if (id == a.Box) {
            Prefs.*(a.Field) = Checked(id) ? 1 : 0;
            if (a.MarksDirty) PrefsDirty = 1;
            return;
        }
}

void ShowConventionAlerts()
{
    ConventionAlertsPage first(1);
    Plat().ShowForm(first);
}

} // namespace kestrix
