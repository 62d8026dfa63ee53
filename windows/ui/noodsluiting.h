#pragma once
// The emergency question of the input windows (text 4430, "... Close the window anyway?")
// is not asked while the main window closes every window because the model in memory is
// replaced (a new job, a file opened, an example loaded), which the user has already
// confirmed: no input window may stay open on a model that is gone.
//
//   {
//     const ZonderNoodvraag zonderVraag;
//     werkblad->closeAllSubWindows();   // every input window closes as after Cancel
//   }

class ZonderNoodvraag {
 public:
  ZonderNoodvraag() : vorig_(actief_) { actief_ = true; }
  ~ZonderNoodvraag() { actief_ = vorig_; }
  ZonderNoodvraag(const ZonderNoodvraag&) = delete;
  ZonderNoodvraag& operator=(const ZonderNoodvraag&) = delete;

  /// Some ZonderNoodvraag lives: a window closed now asks no emergency question.
  static bool Actief() { return actief_; }

 private:
  inline static bool actief_ = false;
  bool vorig_;
};
