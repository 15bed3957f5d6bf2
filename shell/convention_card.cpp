#include "shell/convention_card.h"

#include <cstdio>
#include <cstdlib>

#include "core/dialogs.h"
#include "core/prefs.h"
#include "core/state.h"
#include "platform/platform.h"
#include "ui/window_scale.h"

namespace kestrix {

bool EditEnemyCardF = false;

namespace {

struct CardKey {
    const char* Name;
    std::uint8_t TPrefsRec::*Own;
    std::uint8_t TPrefsRec::*Enemy;
};

#define KX_CARD(name) {#name, &TPrefsRec::name, &TPrefsRec::Enemy##name}
const CardKey kCardKeys[] = {
    KX_CARD(AmStdF),       KX_CARD(ACOLF),         KX_CARD(HerbF),          KX_CARD(BenjF),
    KX_CARD(AllVulnNT),    KX_CARD(BlackWoodF),    KX_CARD(GerberF),        KX_CARD(RKCF),
    KX_CARD(weak_OvercallF), KX_CARD(int_OvercallF), KX_CARD(TwoWeakBidF),  KX_CARD(TwoStrongBidF),
    KX_CARD(T12_14),       KX_CARD(T15_17),        KX_CARD(T16_18),         KX_CARD(DruryF),
    KX_CARD(VelInvMinorR), KX_CARD(LmtRF),         KX_CARD(MichaelsCueBF),  KX_CARD(Michaels2HigherF),
    KX_CARD(Forcing1NTF),  KX_CARD(Jacoby2NT),     KX_CARD(NwMinorF),       KX_CARD(BkWdEnabledF),
    KX_CARD(SplinterF),    KX_CARD(NegDblF),       KX_CARD(RevSignF),       KX_CARD(SupportDbF),
    KX_CARD(JTBF),         KX_CARD(MajOnly),       KX_CARD(HelpSuitGF),     KX_CARD(ModernTkOutResponseF),
    KX_CARD(AstroF),       KX_CARD(BeckerF),       KX_CARD(BrozelF),        KX_CARD(CappellettiF),
    KX_CARD(D_O_N_TF),     KX_CARD(LandyF),        KX_CARD(NaturalF),       KX_CARD(RpstraF),
    KX_CARD(Transf_overF), KX_CARD(LebensohlF),
};
#undef KX_CARD

bool On(const char* name) { return CardField(name) != 0; }
void Set(const char* name, int v) { CardField(name) = v ? 1 : 0; }
void Dirty() { PrefsDirty = 1; }

std::string& RangeKey() { return EditEnemyCardF ? Prefs.EnemyNTRangeKey : Prefs.NTRangeKey; }

// The edited card's own side: its vulnerability and ACOL are those of the
// card, whichever seat happens to be the one to act while the page is open.
bool CardSideVulnerable() { return EditEnemyCardF ? Auction.VulEW : Auction.VulNS; }
bool CardIsAcol() { return On("ACOLF"); }

enum class Level { Basic, Intermediate, Advanced };
// Basic first, then Intermediate; anything else (none set included) is
// read as Advanced.
Level CardLevel()
{
    if (Prefs.Basic) return Level::Basic;
    if (Prefs.Intm) return Level::Intermediate;
    return Level::Advanced;
}

void Warn(const std::string& text)
{
    Plat().MessageBeep(0);
    ScaledMessageDlg(text, DlgType::Warning, mbOK);
}

void Inform(const std::string& text)
{
    Plat().MessageBeep(0);
    ScaledMessageDlg(text, DlgType::Information, mbOK);
}

const char* const kNeedAcol = "You must select ACOL bidding before you select this buttom.";

// ---- first page control names ----
const char* const kAmStd = "AmStdButton1";
const char* const kAcol = "ACOLButton1";
const char* const kHerbert = "HerbertCheckBox1";
const char* const kBenjamin = "BenjCheckBox1";
const char* const kWeakNT = "CheckBoxNT";
const char* const kBlackwood = "BkWdRadioButton1";
const char* const kGerber = "GerberRadioButton1";
const char* const kRkc = "Convent1RKCCheckBox1";
const char* const kWeakJump = "ConvtP2WkJpOvcRadioButton1";
const char* const kIntJump = "ConvP2IntJOvercRadioButton1";
const char* const kWeakTwo = "ConventP3Wk2BdRadioButton1";
const char* const kStrongTwo = "Convent1P3Str2RadioButton1";
const char* const k1214 = "ConvP12RadioButton";
const char* const k1517 = "ConventP415RadioButton1";
const char* const k1618 = "ConventP416RadioButton1";
const char* const kDrury = "Convent1DruryCheckBox2";
const char* const kInvMinor = "Convent1InvMinorCheckBox3";
const char* const kLimit = "Convent1LmtRCheckBox4";
const char* const kMichaels = "Convent1MichaelsCheckBox1";
const char* const kTopBottom = "Convent12HigherCheckBox1";

enum Group { kSystem = 1, kAceAsk, kJumps, kTwoBids, kRange };

} // namespace

std::uint8_t& CardField(const std::string& name)
{
    for (const CardKey& k : kCardKeys)
        if (name == k.Name) return Prefs.*(EditEnemyCardF ? k.Enemy : k.Own);
    std::fprintf(stderr, "kestrix: the convention card has no field \"%s\"\n", name.c_str());
    std::abort();
}

// ---------------------------------------------------------------- first page

ConventionCardPage1::ConventionCardPage1()
{
    Id = "Convention1b";
    Scale = ScaleByHeight();
    GroupTitles = {{kSystem, "Bidding System"},
                   {kAceAsk, "Ace Ask"},
                   {kJumps, "Jump Overcalls"},
                   {kTwoBids, "Two-Bids"},
                   {kRange, "No Trump Range"}};
    FormControl& enemy = Add(ControlKind::Label, "Enemy", "Enemy's Conventions");
    enemy.TextColour = 0x0000FF;
    enemy.Underline = true;
    enemy.Bold = true;
    Add(ControlKind::RadioButton, kAmStd, "American Standard - 5 Card Majors", kSystem);
    Add(ControlKind::RadioButton, kAcol, "ACOL", kSystem);
    Add(ControlKind::CheckBox, kHerbert, "Herbert Negative", kSystem);
    Add(ControlKind::CheckBox, kBenjamin, "Benjamin Twos", kSystem).SameRow = true;
    Add(ControlKind::CheckBox, kWeakNT, " Weak No Trump -", kSystem);
    Add(ControlKind::Label, "Label2", "[All Vulnerabilities]", kSystem).SameRow = true;
    Add(ControlKind::RadioButton, kBlackwood, "Blackwood", kAceAsk);
    Add(ControlKind::Label, "Label4", "[0314]", kAceAsk).SameRow = true;
    Add(ControlKind::RadioButton, kGerber, "Gerber", kAceAsk);
    Add(ControlKind::CheckBox, kRkc, "RKC", kAceAsk).SameRow = true;
    Add(ControlKind::RadioButton, kWeakJump, "Weak Jump Overcall", kJumps);
    Add(ControlKind::RadioButton, kIntJump, "Interm. Jump Overcall", kJumps);
    Add(ControlKind::RadioButton, kWeakTwo, "Weak Two-Bid", kTwoBids);
    Add(ControlKind::RadioButton, kStrongTwo, "Strong Two Opening", kTwoBids);
    Add(ControlKind::RadioButton, k1214, "12 - 14 No Trump", kRange);
    Add(ControlKind::RadioButton, k1517, "15 - 17 No Trump", kRange);
    Add(ControlKind::RadioButton, k1618, "16 - 18 No Trump", kRange);
    Add(ControlKind::CheckBox, kDrury, "Drury Convention [Reverse]");
    Add(ControlKind::CheckBox, kInvMinor, "Inverted Minor Suit Raises");
    Add(ControlKind::CheckBox, kLimit, "Limit Raises");
    Add(ControlKind::CheckBox, kMichaels, "Michaels Cue Bid");
    Add(ControlKind::CheckBox, kTopBottom, "[Top && Bottom Cue Bid]").SameRow = true;
    Add(ControlKind::Button, "ConventOKButton1", "OK").Default = true;
    Add(ControlKind::Button, "Convent1MoreButton1", "MORE");
}

void ConventionCardPage1::CheckStrongRangeButton()
{
    if (RangeKey() == "T15_17") SetChecked(k1517, true);
    else if (RangeKey() == "T16_18") SetChecked(k1618, true);
}

void ConventionCardPage1::RangeClick(const std::string& id)
{
    const bool refusedWeak = CardIsAcol() && !On("AllVulnNT") && !CardSideVulnerable();
    if (id == k1517 || id == k1618) {
        if (refusedWeak) {
            Inform("When using ACOL convention and NOT vulnerable, you must play weak No-trump.");
            SetChecked(id, false);
            SetChecked(k1214, true);
            return;
        }
        const bool ok = id == k1517 ? (!On("AllVulnNT") || On("AmStdF")) : !On("AllVulnNT");
        if (!ok) return;
        Set("T15_17", id == k1517);
        Set("T16_18", id == k1618);
        Set("T12_14", 0);
        RangeKey() = id == k1517 ? "T15_17" : "T16_18";
        Dirty();
        return;
    }
    // The 12-14 notrump range.
    if (CardIsAcol() && !On("AllVulnNT") && CardSideVulnerable()) {
        Inform("When using the ACOL convention and vulnerable, you MUST play strong No-trump.");
        CheckStrongRangeButton();
        SetChecked(k1214, false);
        return;
    }
    Set("T12_14", 1);
    Set("T15_17", 0);
    Set("T16_18", 0);
    Dirty();
}

void ConventionCardPage1::OnClick(const std::string& id)
{
    if (id == "ConventOKButton1") {
        Close();
        return;
    }
    if (id == "Convent1MoreButton1") {
        ConventionCardPage2 page(this);
        Plat().ShowForm(page);
        SetFocus("ConventOKButton1");
        return;
    }
    const bool ticked = Checked(id);
    if (id == kBlackwood || id == kGerber) {
        Set("BlackWoodF", id == kBlackwood);
        Set("GerberF", id == kGerber);
        Dirty();
    } else if (id == kWeakJump || id == kIntJump) {
        Set("weak_OvercallF", id == kWeakJump);
        Set("int_OvercallF", id == kIntJump);
        Dirty();
    } else if (id == kWeakTwo) {
        Set("TwoWeakBidF", 1);
        Set("TwoStrongBidF", 0);
        Dirty();
    } else if (id == kStrongTwo) {
        if (!CardIsAcol()) {
            Set("TwoStrongBidF", 1);
            Set("TwoWeakBidF", 0);
        }
        Dirty();
    } else if (id == kRkc || id == kDrury || id == kInvMinor || id == kLimit || id == kTopBottom) {
        const char* field = id == kRkc ? "RKCF" : id == kDrury ? "DruryF" : id == kInvMinor ? "VelInvMinorR"
                          : id == kLimit ? "LmtRF" : "Michaels2HigherF";
        Set(field, ticked);
        Dirty();
    } else if (id == kMichaels) {
        Set("MichaelsCueBF", ticked);
        SetEnabled(kTopBottom, ticked);
        if (!ticked) SetChecked(kTopBottom, false);
        Dirty();
    } else if (id == kHerbert || id == kBenjamin) {
        // Refused on a card without ACOL. The warning is said once, for the
        // tick: the box cleared here runs this handler again, and that
        // second run says nothing.
        if (!CardIsAcol()) {
            if (ticked) {
                SetChecked(id, false);
                Warn(kNeedAcol);
            }
            return;
        }
        if (id == kHerbert) {
            Set("HerbF", ticked);
            if (ticked) SetEnabled(kBenjamin, false);
            else SetEnabled(kBenjamin, CardIsAcol());
        } else if (ticked) {
            Set("BenjF", 1);
            Set("HerbF", 0);
            Set("TwoWeakBidF", 1);
            Set("TwoStrongBidF", 0);
            SetEnabled(kStrongTwo, false);
            SetEnabled(kHerbert, false);
            SetChecked(kHerbert, false);
        } else {
            Set("BenjF", 0);
            SetEnabled(kHerbert, CardIsAcol());
        }
        Dirty();
    } else if (id == kWeakNT) {
        if (!CardIsAcol()) {
            if (ticked) {
                SetChecked(id, false);
                Warn(kNeedAcol);
            }
            return;
        }
        Set("AllVulnNT", ticked);
        if (ticked) {
            Set("T12_14", 1);
            Set("T15_17", 0);
            Set("T16_18", 0);
            SetChecked(k1214, true);
            SetEnabled(k1214, true);
            SetChecked(k1517, false);
            SetChecked(k1618, false);
            SetEnabled(k1517, false);
            SetEnabled(k1618, false);
            Dirty();
        } else {
            SetEnabled(k1517, true);
            SetEnabled(k1618, true);
        }
    } else if (id == k1214 || id == k1517 || id == k1618) {
        RangeClick(id);
    } else if (id == kAcol) {
        Set("AmStdF", 0);
        Set("ACOLF", 1);
        Set("Forcing1NTF", 0);
        Set("Jacoby2NT", 0);
        Set("VelInvMinorR", 0);
        Set("TwoStrongBidF", 0);
        Set("TwoWeakBidF", 1);
        if (!CardSideVulnerable() || On("AllVulnNT")) RangeClick(k1214);
        else CheckStrongRangeButton();
        Dirty();
        LoadCard();
    } else if (id == kAmStd) {
        if (skipAmStdClick_) {
            skipAmStdClick_ = false;
            return;
        }
        ScaledMessageDlg("  Be sure to reset ALL your bidding conventions!   ", DlgType::Warning, mbOK);
        Set("AmStdF", 1);
        Set("ACOLF", 0);
        Set("TwoWeakBidF", 1);
        Set("TwoStrongBidF", 0);
        Set("BenjF", 0);
        Set("HerbF", 0);
        SetChecked(kWeakNT, false);
        Set("AllVulnNT", 0);
        SetEnabled(k1618, true);
        SetEnabled(k1517, true);
        CheckStrongRangeButton();
        Dirty();
        LoadCard();
        skipAmStdClick_ = false;
    }
}

void ConventionCardPage1::OnShow() { LoadCard(); }

void ConventionCardPage1::LoadCard()
{
    const bool enemy = EditEnemyCardF;
    SetVisible("Enemy", enemy);
    const Level level = CardLevel();

    // The system.
    if (On("AmStdF")) {
        skipAmStdClick_ = true;
        SetChecked(kAmStd, true);
        Set("ACOLF", 0);
        SetChecked(kAcol, false);
        SetEnabled(kAcol, true);
        SetChecked(kHerbert, false);
        SetChecked(kBenjamin, false);
        SetChecked(kWeakNT, false);
    } else if (On("ACOLF")) {
        SetChecked(kAcol, true);
        Set("TwoWeakBidF", 1);
        Set("TwoStrongBidF", 0);
        SetChecked(kWeakTwo, true);
        SetChecked(kStrongTwo, false);
        SetEnabled(kStrongTwo, false);
        if (On("BenjF") && !On("HerbF") && level == Level::Advanced) SetChecked(kBenjamin, true);
        if (On("HerbF") && !On("BenjF") && level != Level::Basic) SetChecked(kHerbert, true);
        if (On("AllVulnNT")) {
            SetEnabled(k1517, false);
            SetEnabled(k1618, false);
            SetChecked(kWeakNT, true);
        } else {
            SetChecked(kWeakNT, false);
        }
        SetChecked(kInvMinor, false);
        SetEnabled(kInvMinor, false);
    }
    if (!On("ACOLF")) {
        Set("ACOLF", 0);
        Set("AmStdF", 1);
        SetChecked(kAcol, false);
        SetChecked(kAmStd, true);
        SetChecked(kHerbert, false);
        SetChecked(kBenjamin, false);
        SetChecked(kWeakNT, false);
        SetEnabled(kAcol, !enemy);
        SetEnabled(kHerbert, !enemy);
        SetEnabled(kBenjamin, !enemy);
    }
    skipAmStdClick_ = false;

    // The card's conventions.
    const bool acol = On("ACOLF");
    if (On("RKCF")) SetChecked(kRkc, true);
    if (On("VelInvMinorR")) SetChecked(kInvMinor, true);
    if (On("LmtRF")) SetChecked(kLimit, true);
    if (On("DruryF")) SetChecked(kDrury, true);
    if (On("BlackWoodF")) SetChecked(kBlackwood, true);
    if (On("GerberF")) SetChecked(kGerber, true);
    if (On("weak_OvercallF")) SetChecked(kWeakJump, true);
    if (On("int_OvercallF")) SetChecked(kIntJump, true);
    if (On("TwoWeakBidF")) SetChecked(kWeakTwo, true);
    if (On("TwoStrongBidF")) SetChecked(kStrongTwo, true);
    if (On("MichaelsCueBF")) {
        SetChecked(kMichaels, true);
        SetEnabled(kTopBottom, true);
        if (On("Michaels2HigherF")) SetChecked(kTopBottom, true);
    } else {
        SetChecked(kMichaels, false);
        SetChecked(kTopBottom, false);
        SetEnabled(kTopBottom, false);
    }
    const bool strongRangesShown = !enemy || !On("AllVulnNT");
    if (On("T16_18") && strongRangesShown) SetChecked(k1618, true);
    if (On("T15_17") && strongRangesShown) SetChecked(k1517, true);
    if (On("T12_14")) SetChecked(k1214, true);

    // What the level lets the user change.
    const bool vul = CardSideVulnerable();
    if (level == Level::Basic) {
        if (acol) {
            SetEnabled(kStrongTwo, false);
        } else {
            SetEnabled(kStrongTwo, true);
            SetChecked(kStrongTwo, true);
        }
        if (acol && !vul) {
            SetEnabled(k1214, true);
            SetChecked(k1214, true);
        } else {
            SetEnabled(k1214, false);
            SetChecked(k1214, false);
        }
        for (const char* c : {kMichaels, kTopBottom, kInvMinor, kLimit, kDrury, kRkc, kWeakTwo, kWeakJump, kIntJump})
            SetEnabled(c, false);
        SetEnabled(kGerber, true);
        SetEnabled(kBlackwood, true);
        for (const char* c : {kBenjamin, kHerbert}) {
            SetEnabled(c, false);
            SetChecked(c, false);
        }
    } else if (level == Level::Intermediate) {
        SetEnabled(k1214, false);
        SetChecked(k1214, false);
        for (const char* c : {kMichaels, kTopBottom, kLimit, kDrury, kRkc, kWeakTwo}) SetEnabled(c, false);
        for (const char* c : {kWeakJump, kIntJump, kGerber, kBlackwood}) SetEnabled(c, true);
        if (!acol) SetEnabled(kInvMinor, true);
        if (acol) SetEnabled(kHerbert, true);
        SetEnabled(kBenjamin, false);
        SetChecked(kBenjamin, false);
        SetEnabled(kStrongTwo, true);
        SetChecked(kStrongTwo, true);
        if (acol) {
            if (!vul) {
                SetEnabled(k1214, true);
                SetChecked(k1214, true);
            } else {
                SetEnabled(k1214, false);
                SetChecked(k1214, false);
            }
            SetEnabled(kStrongTwo, false);
            SetChecked(kWeakTwo, true);
        }
    } else {
        SetEnabled(kStrongTwo, true);
        if (acol && (!vul || On("AllVulnNT"))) {
            SetEnabled(k1214, true);
            SetChecked(k1214, true);
            SetEnabled(kStrongTwo, false);
            SetChecked(kWeakTwo, true);
        } else if (acol) {
            SetEnabled(k1214, false);
            SetChecked(k1214, false);
            SetEnabled(kStrongTwo, false);
            SetChecked(kWeakTwo, true);
        } else {
            SetEnabled(k1214, true);
        }
        SetEnabled(kMichaels, true);
        if (On("MichaelsCueBF")) SetEnabled(kTopBottom, true);
        if (!acol) SetEnabled(kInvMinor, true);
        for (const char* c : {kLimit, kDrury, kRkc, kWeakTwo, kWeakJump, kIntJump, kGerber, kBlackwood})
            SetEnabled(c, true);
        if (acol) {
            SetEnabled(kHerbert, !On("BenjF"));
            SetEnabled(kBenjamin, !On("HerbF"));
            SetEnabled(kWeakTwo, false);
        }
        SetEnabled(k1214, !(acol && !On("AllVulnNT") && vul));
    }

    // The slam conventions while the side is switched to Gerber.
    const bool switched = enemy ? SlamConvSave.SwitchedEW : SlamConvSave.SwitchedNS;
    if (switched || !On("BkWdEnabledF")) SetEnabled(kBlackwood, false);
    else if (On("SplinterF")) SetEnabled(kGerber, false);
    const WideChar agreed = enemy ? AgreedStrainEW : AgreedStrainNS;
    if (switched && (agreed == 'b' || agreed == 0)) SetEnabled(kRkc, false);
    if (level == Level::Advanced && acol) SetEnabled(k1214, true);
}

// ---------------------------------------------------------------- second page

namespace {
const char* const kNegDbl = "Conv2NgDbCheckBox1";
const char* const kNewMinor = "Conv2NwMinFCheckBox2";
const char* const kRevSign = "Conv2RevSgnCheckBox3";
const char* const kSplinter = "ConvSplntBdCheckBox4";
const char* const kSupport = "Conv2SuppDblCheckBox5";
const char* const kTransfer = "Conv2TransfBdCheckBox6";
const char* const kMajOnly = "Conv2majOnlyChkBx7";
const char* const kHelpSuit = "Conv2WkHelpSuitCheckBox8";
const char* const kForcing = "Conv21NTForceCheckBox10";
const char* const kJacoby = "Conv2JacbRespCheckBox10";
const char* const kTruscott = "Conv2JordanCheckBox11";

struct BoxField {
    const char* Box;
    const char* Field;
};
const BoxField kPage2Fields[] = {
    {kNegDbl, "NegDblF"},   {kNewMinor, "NwMinorF"}, {kRevSign, "RevSignF"},     {kSplinter, "SplinterF"},
    {kSupport, "SupportDbF"}, {kTransfer, "JTBF"},   {kMajOnly, "MajOnly"},      {kHelpSuit, "HelpSuitGF"},
    {kForcing, "Forcing1NTF"}, {kJacoby, "Jacoby2NT"}, {kTruscott, "ModernTkOutResponseF"},
};
} // namespace

ConventionCardPage2::ConventionCardPage2(Form* firstPage) : firstPage_(firstPage)
{
    Id = "Convent2";
    Scale = ScaleByHeight();
    Add(ControlKind::CheckBox, kNegDbl, "Negative Doubles");
    Add(ControlKind::CheckBox, kNewMinor, "New Minor Forcing");
    Add(ControlKind::CheckBox, kRevSign, "Reverse Signals");
    Add(ControlKind::CheckBox, kSplinter, "Splinter Bidding");
    Add(ControlKind::CheckBox, kSupport, "Support Doubles");
    Add(ControlKind::CheckBox, kTransfer, "Transfer Bidding");
    Add(ControlKind::CheckBox, kMajOnly, "[majors only]").SameRow = true;
    Add(ControlKind::CheckBox, kHelpSuit, "Weak[help] Suit Game Try");
    Add(ControlKind::CheckBox, kForcing, "1NT Forcing Response");
    Add(ControlKind::CheckBox, kJacoby, "2 NT Jacoby Response");
    Add(ControlKind::CheckBox, kTruscott, "2 NT Truscott [Jordan] Response");
    Add(ControlKind::Button, "Conv2OKButton1", "OK").Default = true;
    Add(ControlKind::Button, "Conv2MoreButton2", "MORE");
}

void ConventionCardPage2::OnClick(const std::string& id)
{
    if (id == "Conv2OKButton1") {
        Close();
        return;
    }
    if (id == "Conv2MoreButton2") {
        ConventionCardPage3 page;
        Plat().ShowForm(page);
        SetFocus("Conv2OKButton1");
        return;
    }
    for (const BoxField& b : kPage2Fields) {
        if (id != b.Box) continue;
        const bool ticked = Checked(id);
        Set(b.Field, ticked);
        Dirty();
        if (id == kSplinter && firstPage_) firstPage_->SetEnabled(kGerber, !ticked);
        if (id == kTransfer) {
            SetEnabled(kMajOnly, ticked);
            if (!ticked) SetChecked(kMajOnly, false);
        }
        return;
    }
}

void ConventionCardPage2::OnShow()
{
    const bool acol = On("ACOLF");
    const Level level = CardLevel();
    if (acol) {
        SetChecked(kForcing, false);
        SetEnabled(kForcing, false);
        SetEnabled(kJacoby, false);
        SetEnabled(kNewMinor, false);
        Set("Forcing1NTF", 0);
        Set("Jacoby2NT", 0);
        Set("NwMinorF", 0);
    } else if (On("Forcing1NTF")) {
        SetChecked(kForcing, true);
    }
    if (On("ModernTkOutResponseF")) SetChecked(kTruscott, true);
    if (On("Jacoby2NT")) SetChecked(kJacoby, true);
    if (On("HelpSuitGF")) SetChecked(kHelpSuit, true);
    if (On("JTBF")) {
        SetEnabled(kMajOnly, true);
        SetChecked(kTransfer, true);
    } else {
        SetEnabled(kMajOnly, false);
    }
    if (On("MajOnly") && On("JTBF")) SetChecked(kMajOnly, true);
    if (On("SupportDbF")) SetChecked(kSupport, true);
    if (level == Level::Advanced && !On("GerberF")) {
        SetEnabled(kSplinter, true);
        if (On("SplinterF")) SetChecked(kSplinter, true);
    } else {
        SetEnabled(kSplinter, false);
    }
    if (On("RevSignF")) SetChecked(kRevSign, true);
    if (On("NwMinorF")) SetChecked(kNewMinor, true);
    if (On("NegDblF")) SetChecked(kNegDbl, true);

    if (level == Level::Basic) {
        if (!acol) SetEnabled(kForcing, true);
        for (const char* c : {kRevSign, kTransfer, kNegDbl, kNewMinor, kSplinter, kSupport, kJacoby, kTruscott, kMajOnly})
            SetEnabled(c, false);
    } else if (level == Level::Intermediate) {
        SetEnabled(kSupport, true);
        SetEnabled(kTruscott, true);
        if (!acol)
            for (const char* c : {kNewMinor, kJacoby, kForcing}) SetEnabled(c, true);
        for (const char* c : {kRevSign, kTransfer, kNegDbl, kSplinter, kMajOnly}) SetEnabled(c, false);
    } else {
        for (const char* c : {kRevSign, kTransfer, kNegDbl, kSupport, kTruscott}) SetEnabled(c, true);
        if (!acol)
            for (const char* c : {kNewMinor, kJacoby, kForcing}) SetEnabled(c, true);
        if (On("JTBF")) SetEnabled(kMajOnly, true);
    }
}

// ---------------------------------------------------------------- third page

namespace {
// The defences in the order the page ticks them.
const BoxField kDefences[] = {
    {"Conv3TransfRadioButton9", "Transf_overF"}, {"Conv3AstroRadioButton1", "AstroF"},
    {"Conv3BeckerRadioButton2", "BeckerF"},      {"Conv3BrozRadioButton3", "BrozelF"},
    {"Conv3CappRadioButton4", "CappellettiF"},   {"Conv3DontRadioButton5", "D_O_N_TF"},
    {"Conv3LandyRadioButton6", "LandyF"},        {"Conv3NatRadioButton7", "NaturalF"},
    {"Conv3RipstraRadioButton8", "RpstraF"},
};
const char* const kLebensohl = "Conv3LebenshlCheckBox1";

void ClearCardNTDefences()
{
    for (const BoxField& d : kDefences) Set(d.Field, 0);
    Dirty();
}
} // namespace

ConventionCardPage3::ConventionCardPage3()
{
    Id = "Convention3";
    Scale = ScaleByHeight600();
    GroupTitles = {{1, "Defense to 1 NT Opening:"}};
    Add(ControlKind::RadioButton, "Conv3AstroRadioButton1", "Pinpoint Astro", 1);
    Add(ControlKind::RadioButton, "Conv3BeckerRadioButton2", "Becker", 1);
    Add(ControlKind::RadioButton, "Conv3BrozRadioButton3", "Brozel", 1);
    Add(ControlKind::RadioButton, "Conv3CappRadioButton4", "", 1);
    Add(ControlKind::Label, "Conv3CappLabel", "Cappelletti [Hamilton]", 1).SameRow = true;
    Add(ControlKind::RadioButton, "Conv3DontRadioButton5", "D.O.N.T.", 1);
    Add(ControlKind::RadioButton, "Conv3LandyRadioButton6", "Landy", 1);
    Add(ControlKind::RadioButton, "Conv3NatRadioButton7", "Natural", 1);
    Add(ControlKind::RadioButton, "Conv3RipstraRadioButton8", "Ripstra", 1);
    Add(ControlKind::RadioButton, "Conv3TransfRadioButton9", "Transfer over 1 NT", 1);
    Add(ControlKind::CheckBox, kLebensohl, "Lebensohl");
    Add(ControlKind::Button, "Conv3OKButton1", "OK").Default = true;
}

void ConventionCardPage3::OnClick(const std::string& id)
{
    if (id == "Conv3OKButton1") {
        Dirty();
        Close();
        return;
    }
    if (id == kLebensohl) {
        Set("LebensohlF", Checked(id));
        return;
    }
    for (const BoxField& d : kDefences)
        if (id == d.Box) {
            ClearCardNTDefences();
            Set(d.Field, 1);
            return;
        }
}

bool ConventionCardPage3::OnCloseQuery()
{
    Dirty();
    return true;
}

void ConventionCardPage3::OnShow()
{
    if (On("LebensohlF")) SetChecked(kLebensohl, true);
    for (const BoxField& d : kDefences)
        if (On(d.Field)) SetChecked(d.Box, true);
    const Level level = CardLevel();
    const bool naturalOnly = level == Level::Basic || level == Level::Intermediate;
    for (const BoxField& d : kDefences) SetEnabled(d.Box, !naturalOnly || std::string(d.Field) == "NaturalF");
    SetEnabled(kLebensohl, !naturalOnly);
}

void ShowConventionCard()
{
    ConventionCardPage1 page;
    Plat().ShowForm(page);
}

} // namespace kestrix
