// The user's options and both convention cards (the own side's and the
// opponents', whose fields start with Enemy), the player level and the
// cumulative rubber counts. Each field is named exactly as its key in the
// "prefs" section of the preferences file. Plain data, shared by the game
// engine and the desktop shell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kestrix {

struct TPrefsRec {
    std::uint8_t Chicago = 0;  // Chicago scoring instead of rubber scoring (menu "&Chicago" / "&Rubber")
    std::uint8_t NY = 0;  // New York vulnerability variant of Chicago (menu "     &New York Vulnerability")
    std::uint8_t ClickedCdF = 1;  // highlight card (menu "&Highlight Card")
    std::uint8_t CursorAlertF = 1;  // cursor alert (menu "&Cursor Alert")
    std::uint8_t AnimationF = 1;  // allow animation (menu "&Allow Animation")
    std::uint8_t DisableRevkF = 0;  // disable revoke (menu "&Disable Revoke")
    std::uint8_t ACOLF = 0;  // own bidding system ACOL; exclusive with AmStdF
    std::uint8_t AmStdF = 1;  // own bidding system American Standard with five-card majors
    std::uint8_t BenjF = 0;  // Benjamin twos (ACOL only)
    std::uint8_t HerbF = 0;  // Herbert negative (ACOL only)
    std::uint8_t NwMinorF = 1;  // new minor forcing
    std::uint8_t Jacoby2NT = 1;  // 2NT Jacoby response
    std::uint8_t Forcing1NTF = 1;  // 1NT forcing response
    std::uint8_t RKCF = 1;  // Roman Key Card with the ace ask
    std::uint8_t DruryF = 1;  // Drury (reverse)
    std::uint8_t SplinterF = 1;  // splinter bidding
    std::uint8_t NegDblF = 1;  // negative doubles
    std::uint8_t WarningF = 1;  // warning beep (menu "&Warning Beep")
    std::uint8_t SoundF = 1;  // sound (menu "&Sound"); read by the game loop, not by SetUpPrefs
    std::uint8_t SupportDbF = 1;  // support doubles
    std::uint8_t HelpSuitGF = 0;  // weak (help) suit game try
    std::uint8_t ShowTricksF = 1;  // tricks display (menu "&Tricks")
    std::uint8_t LebensohlF = 0;  // Lebensohl
    std::uint8_t NaturalF = 1;  // defence to 1NT: natural
    std::uint8_t LandyF = 0;  // defence to 1NT: Landy
    std::uint8_t RpstraF = 0;  // defence to 1NT: Ripstra
    std::uint8_t BeckerF = 0;  // defence to 1NT: Becker
    std::uint8_t AstroF = 0;  // defence to 1NT: Pinpoint Astro
    std::uint8_t BrozelF = 0;  // defence to 1NT: Brozel
    std::uint8_t Transf_overF = 0;  // defence to 1NT: transfers over 1NT
    std::uint8_t CappellettiF = 0;  // defence to 1NT: Cappelletti (Hamilton)
    std::uint8_t D_O_N_TF = 0;  // defence to 1NT: D.O.N.T.
    std::uint8_t BkWdEnabledF = 1;  // no key: 1 when Blackwood may be chosen; 0 while the own side is switched to Gerber
    std::uint8_t TwoWeakBidF = 1;  // weak two-bids; exclusive with TwoStrongBidF
    std::uint8_t TwoStrongBidF = 0;  // strong two openings
    std::uint8_t BlackWoodF = 1;  // ace ask by Blackwood; exclusive with GerberF
    std::uint8_t GerberF = 0;  // ace ask by Gerber
    std::int32_t CummulativeWEwins = 0;  // rubbers won by East-West over all runs of the program
    std::int32_t CummulativeNSwins = 0;  // rubbers won by North-South over all runs of the program
    std::uint8_t Basic = 0;  // player level Basic
    std::uint8_t Intm = 0;  // player level Intermediate
    std::uint8_t Advanced = 1;  // player level Advanced
    std::uint8_t VelInvMinorR = 1;  // inverted minor suit raises
    std::uint8_t JTBF = 1;  // Jacoby transfer bidding
    std::uint8_t MajOnly = 1;  // transfers for the majors only
    std::uint8_t ModernTkOutResponseF = 0;  // 2NT Truscott (Jordan) response
    std::uint8_t int_OvercallF = 0;  // intermediate jump overcalls; exclusive with weak_OvercallF
    std::uint8_t weak_OvercallF = 1;  // weak jump overcalls
    std::uint8_t AMichaelsCueBF = 1;  // alert: Michaels cue bid
    std::uint8_t AReverseF = 1;  // alert: reverse bid
    std::uint8_t AJumpShiftFF = 1;  // alert: jump shift bid
    std::uint8_t ABlackwF = 1;  // alert: Blackwood 4NT
    std::uint8_t ACueBF = 1;  // alert: cue bidding
    std::uint8_t AGerbF = 1;  // alert: Gerber 4C
    std::uint8_t ALeadDir = 1;  // alert: lead-directing bids
    std::uint8_t ANgDb = 1;  // alert: negative doubles
    std::uint8_t AHerbF = 1;  // alert: Herbert negative bid
    std::uint8_t A4thSuitF = 1;  // alert: fourth suit forcing
    std::uint8_t APreEmpt = 1;  // alert: pre-emptive bids
    std::uint8_t ASplintB = 1;  // alert: splinter bids
    std::uint8_t AStayman = 1;  // alert: Stayman response
    std::uint8_t AUnusual2 = 1;  // alert: unusual notrump bid
    std::uint8_t ATranfb = 1;  // alert: transfer bids
    std::uint8_t ATruscott = 1;  // alert: Truscott response
    std::uint8_t ATwoClubForce = 1;  // alert: two-opening game force
    std::uint8_t AWeak2Op = 1;  // alert: weak two openings
    std::uint8_t ASupportDbF = 1;  // alert: support doubles
    std::uint8_t AHelpSuitGF = 1;  // alert: weak (help) suit game try
    std::uint8_t ANwMinorF = 1;  // alert: new minor forcing
    std::uint8_t AJacoby2NT = 1;  // alert: 2NT Jacoby response
    std::uint8_t AForcing1NT = 1;  // alert: 1NT forcing response
    std::uint8_t ARKC = 1;  // alert: Roman Key Card Blackwood
    std::uint8_t ADrury = 1;  // alert: Drury (reverse)
    std::uint8_t AGambl3NT = 1;  // alert: gambling 3NT
    std::uint8_t LmtRF = 1;  // limit raises
    std::uint8_t VisualBd = 1;  // the bidding box is drawn at the start of every deal; no command edits it
    std::uint8_t AMaxDbF = 1;  // alert: maximum overcall double
    std::uint8_t AConsultMF = 1;  // alert: calls marked "Consult Manual"
    std::uint8_t AIntJumpOvercall = 1;  // alert: intermediate jump overcall
    std::uint8_t AWkJumpOvercall = 1;  // alert: weak jump overcall
    std::uint8_t MichaelsCueBF = 1;  // Michaels cue bid
    std::uint8_t Michaels2HigherF = 0;  // Michaels as top-and-bottom cue bid (needs MichaelsCueBF)
    std::uint8_t RevSignF = 0;  // reverse signals
    std::uint8_t T12_14 = 0;  // notrump range 12-14; the three range bytes are exclusive
    std::uint8_t T15_17 = 1;  // notrump range 15-17
    std::uint8_t T16_18 = 0;  // notrump range 16-18
    std::uint8_t FastPlayF = 1;  // fast play, read by the deal flow and the wait loops; no command edits it
    std::uint8_t AVelkorIMR = 1;  // alert: inverted minor suit raise
    std::uint8_t AGrandSlam = 1;  // alert: 5NT grand slam ask
    std::uint8_t A2Over1 = 1;  // alert: two over one bid
    std::uint8_t AJumpB = 1;  // alert: jump bid
    std::uint8_t ALmtR = 1;  // alert: limit raises
    std::uint8_t QuickBidF = 1;  // quick bidding, read by the bidding wait loop; no command edits it
    std::uint8_t AllVulnNT = 0;  // ACOL weak notrump (12-14) at all vulnerabilities
    std::uint8_t ShowHCP = 1;  // show high-card points (menu "&Show HCPs")
    std::uint8_t HaltConvAlertF = 0;  // stop all alerts (menu "   Stop All Alerts")
    std::uint8_t EnemyBkWdEnabledF = 1;  // no key: enemy twin of BkWdEnabledF
    std::uint8_t EnemyNwMinorF = 1;  // opponents' NwMinorF
    std::uint8_t EnemyJacoby2NT = 1;  // opponents' Jacoby2NT
    std::uint8_t EnemyForcing1NTF = 1;  // opponents' Forcing1NTF
    std::uint8_t EnemyRKCF = 1;  // opponents' RKCF
    std::uint8_t EnemyDruryF = 1;  // opponents' DruryF
    std::uint8_t EnemySplinterF = 1;  // opponents' SplinterF
    std::uint8_t EnemyNegDblF = 1;  // opponents' NegDblF
    std::uint8_t EnemySupportDbF = 1;  // opponents' SupportDbF
    std::uint8_t EnemyHelpSuitGF = 0;  // opponents' HelpSuitGF
    std::uint8_t EnemyLebensohlF = 0;  // opponents' LebensohlF
    std::uint8_t EnemyNaturalF = 1;  // opponents' NaturalF
    std::uint8_t EnemyLandyF = 0;  // opponents' LandyF
    std::uint8_t EnemyRpstraF = 0;  // opponents' RpstraF
    std::uint8_t EnemyBeckerF = 0;  // opponents' BeckerF
    std::uint8_t EnemyAstroF = 0;  // opponents' AstroF
    std::uint8_t EnemyBrozelF = 0;  // opponents' BrozelF
    std::uint8_t EnemyTransf_overF = 0;  // opponents' Transf_overF
    std::uint8_t EnemyCappellettiF = 0;  // opponents' CappellettiF
    std::uint8_t EnemyD_O_N_TF = 0;  // opponents' D_O_N_TF
    std::uint8_t EnemyTwoWeakBidF = 1;  // opponents' TwoWeakBidF
    std::uint8_t EnemyTwoStrongBidF = 0;  // opponents' TwoStrongBidF
    std::uint8_t EnemyBlackWoodF = 1;  // opponents' BlackWoodF
    std::uint8_t EnemyGerberF = 0;  // opponents' GerberF
    std::uint8_t EnemyVelInvMinorR = 1;  // opponents' VelInvMinorR
    std::uint8_t EnemyJTBF = 1;  // opponents' JTBF
    std::uint8_t EnemyMajOnly = 1;  // opponents' MajOnly
    std::uint8_t EnemyModernTkOutResponseF = 0;  // opponents' ModernTkOutResponseF
    std::uint8_t Enemyint_OvercallF = 0;  // opponents' int_OvercallF
    std::uint8_t Enemyweak_OvercallF = 1;  // opponents' weak_OvercallF
    std::uint8_t EnemyLmtRF = 1;  // opponents' LmtRF
    std::uint8_t EnemyMichaelsCueBF = 1;  // opponents' MichaelsCueBF
    std::uint8_t EnemyMichaels2HigherF = 0;  // opponents' Michaels2HigherF
    std::uint8_t EnemyRevSignF = 0;  // opponents' RevSignF
    std::uint8_t EnemyT12_14 = 0;  // opponents' T12_14
    std::uint8_t EnemyT15_17 = 1;  // opponents' T15_17
    std::uint8_t EnemyT16_18 = 0;  // opponents' T16_18
    std::uint8_t EnemyACOLF = 0;  // opponents' ACOLF
    std::uint8_t EnemyAmStdF = 1;  // opponents' AmStdF
    std::uint8_t EnemyBenjF = 0;  // opponents' BenjF
    std::uint8_t EnemyHerbF = 0;  // opponents' HerbF
    std::string NTRangeKey = "T15_17";  // no key: strong-range key of the own card: "T15_17" or "T16_18"
    std::string EnemyNTRangeKey = "T15_17";  // no key: strong-range key of the opponents' card
    std::uint8_t EnemyAllVulnNT = 0;  // the opponents' AllVulnNT
    std::uint8_t DPI = 0;  // dummy cursor correction (menu "D&ummy Cursor Correction")
    std::uint8_t SlamAsLoadedF = 0;  // no key: cleared when the own side switches to Gerber
    std::uint8_t EnemySlamAsLoadedF = 0;  // no key: enemy twin of SlamAsLoadedF
};

// One keyed field of the record, for the preferences reader and writer.
struct PrefsField {
    const char* Key;
    bool IsCount;                     // a signed 32-bit count, not a yes/no byte
    std::uint8_t TPrefsRec::*Byte;    // yes/no byte (when !IsCount)
    std::int32_t TPrefsRec::*Count;   // count (when IsCount)
    std::int32_t Default;
};

// Every field that has a key, in the record's order.
const PrefsField* PrefsFields(std::size_t& count);
const PrefsField* FindPrefsField(const std::string& key);  // case-insensitive; nullptr when unknown

extern TPrefsRec Prefs;   // starts at the documented defaults
// The computer plays and bids at the Advanced level.
inline bool AdvancedLevel() { return Prefs.Advanced != 0; }
extern std::uint8_t PrefsDirty;

} // namespace kestrix
