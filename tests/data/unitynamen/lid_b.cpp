// A planted engine file (never compiled): see lid_a.cpp.
namespace {

class LezerB {
 public:
  void Knopen();
};

void LezerB::Knopen() {}

}  // namespace

void LeesB() { LezerB().Knopen(); }
