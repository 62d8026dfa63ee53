// A planted window file for the help-topic check (never compiled): it makes help topics of
// its own through the window table's friend.
class VensterHulpTabel {
 public:
  static HulpOnderwerp Onderwerp(int n) { return HulpOnderwerp(n); }
};
