// A planted window file for the help-topic check (never compiled): its Help button names
// its topic as a number of its own by the dimension, on a line after the call's first.
void Venster::Bouw() {
  connect(BitBtn3, &QPushButton::clicked, this, [this] {
    VraagHelp(this,
              drieD_ ? 4040 : 4030);
  });
  connect(Label6, &Klik::geklikt, this, [this] { VraagHelp(this, KlembordNootHulp); });  // no number
}
