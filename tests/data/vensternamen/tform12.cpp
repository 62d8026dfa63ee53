// Planted for the window-name check (scripts/check-window-names), which must refuse this
// file name. Never compiled: tests/data/ holds fixtures only.
