// A planted window header for the help-topic check (never compiled): it gives its own topic
// as a number, as windows did before the window table held every topic.
class Venster : public QWidget {
  Q_OBJECT
 public:
  Q_INVOKABLE int HelpContext() const { return 420; }
};
