// A planted engine file (never compiled): the reader class is file-local, but its member
// Knopen is a name of the class, so it never meets lid_b.cpp's reader of the same member.
namespace {

class LezerA {
 public:
  void Knopen();
};

void LezerA::Knopen() {}

}  // namespace

void LeesA() { LezerA().Knopen(); }
