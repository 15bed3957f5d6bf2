// The convention-card pages, the alert switches and the Level window, run
// through their menu commands on the headless platform: the ties between
// the choices, the refusals with their messages, the limits of the player
// level, and the two cards kept apart.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "core/prefs.h"
#include "core/state.h"
#include "platform/headless/headless_platform.h"
#include "shell/convention_alerts.h"
#include "shell/convention_card.h"
#include "shell/menu_commands.h"

using namespace kestrix;

namespace {

HeadlessPlatform& Fresh()
{
    HeadlessPlatform& hp = UseHeadlessPlatform();
    Prefs = TPrefsRec{};
    PrefsDirty = 0;
    Auction = TAuctionRec{};
    SlamConvSave = TSlamConvSaveRec{};
    EditEnemyCardF = false;
    return hp;
}

// Runs `act` on the first page while it is shown by the command.
void OnFirstPage(HeadlessPlatform& hp, bool enemy, const std::function<void(Form&)>& act)
{
    hp.SetFormHook("Convention1b", act);
    if (enemy) EnemyConventions1Click();
    else Conventions7Click();
    hp.SetFormHook("Convention1b", nullptr);
}

std::string LastMessage(const HeadlessPlatform& hp)
{
    for (auto it = hp.shown.end(); it != hp.shown.begin();) {
        --it;
        if (it->Kind == "message") return it->Text;
    }
    return "";
}

} // namespace

TEST(ConventionCard, AcolCardRefusesTheStrongRangeWhenNotVulnerableAndTheWeakOneWhenVulnerable)
{
    HeadlessPlatform& hp = Fresh();
    Prefs.ACOLF = 1;
    Prefs.AmStdF = 0;
    Auction.VulNS = false;
    OnFirstPage(hp, false, [&](Form& f) {
        EXPECT_TRUE(f.Checked("ConvP12RadioButton"));
        f.UserClick("ConventP415RadioButton1");
        EXPECT_EQ(LastMessage(hp), "When using ACOL convention and NOT vulnerable, you must play weak No-trump.");
        EXPECT_TRUE(f.Checked("ConvP12RadioButton"));
        EXPECT_FALSE(f.Checked("ConventP415RadioButton1"));
    });
    EXPECT_EQ(Prefs.T12_14, 1);
    EXPECT_EQ(Prefs.T15_17, 0);

    // Vulnerable: 12-14 is refused and the range key's strong range comes back.
    Prefs.NTRangeKey = "T16_18";
    Auction.VulNS = true;
    OnFirstPage(hp, false, [&](Form& f) {
        f.SetEnabled("ConvP12RadioButton", true);
        f.UserClick("ConvP12RadioButton");
        EXPECT_EQ(LastMessage(hp), "When using the ACOL convention and vulnerable, you MUST play strong No-trump.");
        EXPECT_TRUE(f.Checked("ConventP416RadioButton1"));
        EXPECT_FALSE(f.Checked("ConvP12RadioButton"));
    });
    EXPECT_EQ(Prefs.T16_18, 1);
    EXPECT_EQ(Prefs.T12_14, 0);
}

TEST(ConventionCard, AcolChoicesNeedAcolAndWeakNotrumpAtAllVulnerabilitiesLocksTheRange)
{
    HeadlessPlatform& hp = Fresh();
    const int before = hp.CountShown("message");
    OnFirstPage(hp, false, [&](Form& f) {
        // Opening an American Standard card says nothing.
        EXPECT_EQ(hp.CountShown("message"), before);
        for (const char* box : {"HerbertCheckBox1", "BenjCheckBox1", "CheckBoxNT"}) {
            f.SetEnabled(box, true);
            f.UserClick(box);
            EXPECT_FALSE(f.Checked(box)) << box;
            EXPECT_EQ(LastMessage(hp), "You must select ACOL bidding before you select this buttom.");
        }
        EXPECT_EQ(hp.CountShown("message"), before + 3);  // once each
        f.UserClick("ACOLButton1");
        EXPECT_TRUE(f.Checked("ACOLButton1"));
        f.UserClick("CheckBoxNT");
        EXPECT_TRUE(f.Checked("ConvP12RadioButton"));
        EXPECT_FALSE(f.Enabled("ConventP415RadioButton1"));
        EXPECT_FALSE(f.Enabled("ConventP416RadioButton1"));
    });
    EXPECT_EQ(Prefs.ACOLF, 1);
    EXPECT_EQ(Prefs.AmStdF, 0);
    EXPECT_EQ(Prefs.AllVulnNT, 1);
    EXPECT_EQ(Prefs.T12_14, 1);
    EXPECT_EQ(Prefs.TwoWeakBidF, 1);
    EXPECT_EQ(Prefs.Forcing1NTF, 0);
    EXPECT_EQ(Prefs.VelInvMinorR, 0);
    EXPECT_EQ(PrefsDirty, 1);

    // Back to American Standard by a click: the warning, and ACOL's choices go.
    OnFirstPage(hp, false, [&](Form& f) {
        f.UserClick("AmStdButton1");
        EXPECT_EQ(LastMessage(hp), "  Be sure to reset ALL your bidding conventions!   ");
    });
    EXPECT_EQ(Prefs.AmStdF, 1);
    EXPECT_EQ(Prefs.ACOLF, 0);
    EXPECT_EQ(Prefs.AllVulnNT, 0);
}

TEST(ConventionCard, MichaelsClearsItsTopAndBottomBoxAndBenjaminExcludesHerbert)
{
    HeadlessPlatform& hp = Fresh();
    Prefs.Michaels2HigherF = 1;
    OnFirstPage(hp, false, [&](Form& f) {
        EXPECT_TRUE(f.Checked("Convent12HigherCheckBox1"));
        f.UserClick("Convent1MichaelsCheckBox1");
        EXPECT_FALSE(f.Checked("Convent12HigherCheckBox1"));
        EXPECT_FALSE(f.Enabled("Convent12HigherCheckBox1"));
    });
    EXPECT_EQ(Prefs.MichaelsCueBF, 0);
    EXPECT_EQ(Prefs.Michaels2HigherF, 0);

    Prefs.ACOLF = 1;
    Prefs.AmStdF = 0;
    Prefs.HerbF = 1;
    OnFirstPage(hp, false, [&](Form& f) {
        EXPECT_TRUE(f.Checked("HerbertCheckBox1"));
        EXPECT_FALSE(f.Enabled("BenjCheckBox1"));
        f.UserClick("HerbertCheckBox1");
        EXPECT_TRUE(f.Enabled("BenjCheckBox1"));
        f.UserClick("BenjCheckBox1");
        EXPECT_FALSE(f.Enabled("HerbertCheckBox1"));
        EXPECT_FALSE(f.Enabled("Convent1P3Str2RadioButton1"));
    });
    EXPECT_EQ(Prefs.BenjF, 1);
    EXPECT_EQ(Prefs.HerbF, 0);
    EXPECT_EQ(Prefs.TwoWeakBidF, 1);
}

TEST(ConventionCard, EachCardIsEditedAloneAndTheEnemyLabelMarksTheOpponents)
{
    HeadlessPlatform& hp = Fresh();
    Prefs.EnemySplinterF = 0;  // splinters on the card keep Gerber off it
    OnFirstPage(hp, true, [&](Form& f) {
        EXPECT_TRUE(f.At("Enemy").Visible);
        f.UserClick("GerberRadioButton1");
        f.UserClick("Convent1DruryCheckBox2");
    });
    EXPECT_FALSE(EditEnemyCardF);
    EXPECT_EQ(Prefs.EnemyGerberF, 1);
    EXPECT_EQ(Prefs.EnemyBlackWoodF, 0);
    EXPECT_EQ(Prefs.EnemyDruryF, 0);
    EXPECT_EQ(Prefs.GerberF, 0);
    EXPECT_EQ(Prefs.BlackWoodF, 1);
    EXPECT_EQ(Prefs.DruryF, 1);
    OnFirstPage(hp, false, [&](Form& f) { EXPECT_FALSE(f.At("Enemy").Visible); });
}

TEST(ConventionCard, BasicLevelLocksTheAdvancedConventionsAndGivesStrongTwos)
{
    HeadlessPlatform& hp = Fresh();
    Prefs.Basic = 1;
    Prefs.Advanced = 0;
    OnFirstPage(hp, false, [&](Form& f) {
        for (const char* c : {"Convent1MichaelsCheckBox1", "Convent1RKCCheckBox1", "ConventP3Wk2BdRadioButton1",
                              "ConvtP2WkJpOvcRadioButton1", "Convent1DruryCheckBox2"})
            EXPECT_FALSE(f.Enabled(c)) << c;
        EXPECT_TRUE(f.Enabled("BkWdRadioButton1"));
        EXPECT_FALSE(f.Enabled("GerberRadioButton1"));  // splinters are on the card
        EXPECT_TRUE(f.Checked("Convent1P3Str2RadioButton1"));
    });
    EXPECT_EQ(Prefs.TwoStrongBidF, 1);
    EXPECT_EQ(Prefs.TwoWeakBidF, 0);

    // No level set reads as Advanced on the pages.
    Prefs.Basic = Prefs.Intm = Prefs.Advanced = 0;
    OnFirstPage(hp, false, [&](Form& f) { EXPECT_TRUE(f.Enabled("Convent1MichaelsCheckBox1")); });
}

TEST(ConventionCard, SecondPageClearsAcolsForbiddenResponsesAndTiesTransfersToMajorsOnly)
{
    HeadlessPlatform& hp = Fresh();
    Prefs.ACOLF = 1;
    Prefs.AmStdF = 0;
    Prefs.Forcing1NTF = Prefs.Jacoby2NT = Prefs.NwMinorF = 1;
    hp.SetFormHook("Convent2", [&](Form& f) {
        EXPECT_FALSE(f.Checked("Conv21NTForceCheckBox10"));
        EXPECT_FALSE(f.Enabled("Conv21NTForceCheckBox10"));
        EXPECT_FALSE(f.Enabled("Conv2JacbRespCheckBox10"));
        EXPECT_FALSE(f.Enabled("Conv2NwMinFCheckBox2"));
        EXPECT_TRUE(f.Checked("Conv2majOnlyChkBx7"));
        f.UserClick("Conv2TransfBdCheckBox6");
        EXPECT_FALSE(f.Checked("Conv2majOnlyChkBx7"));
        EXPECT_FALSE(f.Enabled("Conv2majOnlyChkBx7"));
    });
    hp.QueueFormClick("Convention1b", "Convent1MoreButton1");
    Conventions7Click();
    EXPECT_EQ(Prefs.Forcing1NTF, 0);
    EXPECT_EQ(Prefs.Jacoby2NT, 0);
    EXPECT_EQ(Prefs.NwMinorF, 0);
    EXPECT_EQ(Prefs.JTBF, 0);
    EXPECT_EQ(Prefs.MajOnly, 0);

    // Splinters need the Advanced level and Blackwood. A fresh start puts
    // a new headless platform in place: the old one is gone.
    HeadlessPlatform& again = Fresh();
    Prefs.GerberF = 1;
    Prefs.BlackWoodF = 0;
    again.SetFormHook("Convent2", [&](Form& f) { EXPECT_FALSE(f.Enabled("ConvSplntBdCheckBox4")); });
    again.QueueFormClick("Convention1b", "Convent1MoreButton1");
    Conventions7Click();
}

TEST(ConventionCard, DefenceToNotrumpKeepsOneChoiceAndBelowAdvancedOnlyNatural)
{
    HeadlessPlatform& hp = Fresh();
    Prefs.NaturalF = 1;
    Prefs.LandyF = 1;
    Prefs.BeckerF = 1;  // a stored card with three: the first in the page's order stays
    hp.SetFormHook("Convention3", [&](Form& f) {
        EXPECT_TRUE(f.Checked("Conv3BeckerRadioButton2"));
        f.UserClick("Conv3DontRadioButton5");
    });
    hp.QueueFormClick("Convention1b", "Convent1MoreButton1");
    hp.QueueFormClick("Convent2", "Conv2MoreButton2");
    PrefsDirty = 0;
    Conventions7Click();
    EXPECT_EQ(Prefs.D_O_N_TF, 1);
    EXPECT_EQ(Prefs.BeckerF + Prefs.NaturalF + Prefs.LandyF, 0);
    EXPECT_EQ(PrefsDirty, 1);

    Prefs.Intm = 1;
    Prefs.Advanced = 0;
    hp.SetFormHook("Convention3", [&](Form& f) {
        EXPECT_TRUE(f.Enabled("Conv3NatRadioButton7"));
        EXPECT_FALSE(f.Enabled("Conv3LandyRadioButton6"));
        EXPECT_FALSE(f.Enabled("Conv3LebenshlCheckBox1"));
    });
    hp.QueueFormClick("Convention1b", "Convent1MoreButton1");
    hp.QueueFormClick("Convent2", "Conv2MoreButton2");
    Conventions7Click();
}

TEST(ConventionAlerts, EverySwitchChangesAndFiveLeaveThePreferencesUnmarked)
{
    HeadlessPlatform& hp = Fresh();
    Prefs.Basic = 1;  // the level limits nothing here
    // Every switch but one off: showing the page runs the ticked boxes.
    hp.SetFormHook("ConvAlt", [&](Form& f) {
        for (const auto& c : f.Controls) EXPECT_TRUE(c.Enabled) << c.Id;
    });
    std::size_t n = 0;
    const PrefsField* fields = PrefsFields(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string key = fields[i].Key;
        if (key.size() > 1 && key[0] == 'A' && std::isupper(static_cast<unsigned char>(key[1])) && !fields[i].IsCount &&
            key != "AmStdF" && key != "AllVulnNT" && key != "Advanced" && key != "AnimationF" && key != "ACOLF")
            Prefs.*(fields[i].Byte) = 0;
    }
    Prefs.AConsultMF = 1;
    PrefsDirty = 0;
    hp.QueueFormClick("ConvAlt", "ConvAltConsultM");
    ConventionAlerts7Click();
    EXPECT_EQ(Prefs.AConsultMF, 0);
    EXPECT_EQ(PrefsDirty, 0);

    hp.QueueFormClick("ConvAlt", "ConvAltMoreButton");
    hp.QueueFormClick("ConventionAlert2", "ConvAlt2StaymnCheckBox1");
    hp.QueueFormClick("ConventionAlert2", "AltConv2WkJpOverC");
    ConventionAlerts7Click();
    EXPECT_EQ(Prefs.AStayman, 1);
    EXPECT_EQ(Prefs.AWkJumpOvercall, 1);
    EXPECT_EQ(PrefsDirty, 1);
}

TEST(LevelWindow, LeadsToBothCardsAndChangesNoLevel)
{
    HeadlessPlatform& hp = Fresh();
    Prefs.Intm = 1;
    Prefs.Advanced = 0;
    hp.QueueFormClick("LevelForm1", "Button2");
    hp.QueueFormClick("LevelForm1", "Button1");
    hp.QueueFormClick("LevelForm1", "ConventOKButton1");
    Level5Click();
    EXPECT_EQ(hp.CountShown("form", "Convention1b"), 2);
    EXPECT_FALSE(EditEnemyCardF);
    EXPECT_EQ(Prefs.Basic, 0);
    EXPECT_EQ(Prefs.Intm, 1);
    EXPECT_EQ(Prefs.Advanced, 0);
}
