namespace kestrix {
// Partner's A-K-Q suit as the plan with an entry elsewhere; comes with the finesse and cashing finders, finds nothing yet.
bool PlanPartnerAKQSuit() { return false; }
} // namespace kestrix
