#include "core/alert_flags.h"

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

} // namespace kestrix
