#include "core/alert_flags.h"
#include "core/turn_state.h"

namespace kestrix {

bool MaxOvercallDblAlert = false, WeakJumpOvercallAlert = false, IntmJumpOvercallAlert = false,
     JumpShiftAlert = false;
bool ReverseBidAlert = false, BlackwoodAlert = false, CueBidAlert = false, GerberAlert = false,
     LeadDirDblAlert = false;
bool NegativeDblAlert = false, FourthSuitForcingAlert = false, PreemptAlert = false,
     SplinterAlert = false;
bool StaymanAlert = false, UnusualNTAlert = false, TransferAlert = false, TruscottAlert = false,
     TwoClubForceAlert = false;
bool TwoDiamondForceAlert = false, HerbertNegativeAlert = false, DoubleNegativeAlert = false,
     StrongTwoAlert = false;
bool AcolTwoBidAlert = false, WeakTwoAlert = false, TwoOverOneAlert = false, JumpBidAlert = false,
     GrandSlamForceAlert = false;
bool MichaelsCueBidAlert = false, LimitRaiseAlert = false, InvMinorRaiseAlert = false,
     ConsultManualAlert = false;
bool ReverseDruryAlert = false, UnderJumpShiftAlert = false, NwMinorForcingAlert = false,
     Jacoby2NTAlert = false;
bool HelpSuitAlert = false, SupportDblAlert = false, ResponsiveDblAlert = false,
     Forcing1NTAlert = false, LandyAlert = false;
bool RipstraAlert = false, BeckerAlert = false, AstroAlert = false, BrozelAlert = false,
     TransferOvercallAlert = false;
bool CappellettiAlert = false, DONTAlert = false, LebensohlAlert = false;
WideChar Gambling3NTAlert = '0';
WideChar MalowanBidder = ' ', DOPIBidder = ' ', MichaelsBidder = ' ';

const TurnStateEntries kAlertTurnState{MaxOvercallDblAlert, WeakJumpOvercallAlert, IntmJumpOvercallAlert, JumpShiftAlert, ReverseBidAlert, BlackwoodAlert, CueBidAlert, GerberAlert, LeadDirDblAlert, NegativeDblAlert, FourthSuitForcingAlert, PreemptAlert, SplinterAlert, StaymanAlert, UnusualNTAlert, TransferAlert, TruscottAlert, TwoClubForceAlert, TwoDiamondForceAlert, HerbertNegativeAlert, DoubleNegativeAlert, StrongTwoAlert, AcolTwoBidAlert, WeakTwoAlert, TwoOverOneAlert, JumpBidAlert, GrandSlamForceAlert, MichaelsCueBidAlert, LimitRaiseAlert, InvMinorRaiseAlert, ConsultManualAlert, ReverseDruryAlert, UnderJumpShiftAlert, NwMinorForcingAlert, Jacoby2NTAlert, HelpSuitAlert, SupportDblAlert, ResponsiveDblAlert, Forcing1NTAlert, LandyAlert, RipstraAlert, BeckerAlert, AstroAlert, BrozelAlert, TransferOvercallAlert, CappellettiAlert, DONTAlert, LebensohlAlert, Gambling3NTAlert, MalowanBidder, DOPIBidder, MichaelsBidder};

} // namespace kestrix
