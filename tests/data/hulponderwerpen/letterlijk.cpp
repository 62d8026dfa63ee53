// A planted window file for the help-topic check (never compiled): its Help button names
// its topic as a number instead of asking for the topic of the window table.
void Venster::Bouw() {
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagHelp(this, 342); });
}
