#pragma once
// The linear static run of a test model in either dimension, with the default options on a
// recording shell, for the tests that draw or read its results.

class Model;
class Resultaten2D;
class Resultaten3D;

namespace kvtest {

/// The results of the 2D run of `m`; a test failure, with the first message, when the run
/// does not succeed.
Resultaten2D Gerekend2D(const Model& m);
/// The results of the 3D run of `m`; a test failure, with the first message, when the run
/// does not succeed.
Resultaten3D Gerekend3D(const Model& m);

}  // namespace kvtest
