#pragma once
// The size that a value typed or imported into the model may have at most: far above any
// real structure, and small enough that the products and squares the calculation forms of
// it stay finite. The input checks (checks/controleinvoerhulp.h) hold node coordinates,
// node loads, combination factors and the design ground acceleration to it; the DXF import
// (modelfiles/dxfimport.h) holds the coordinates of a drawing and of its scaling to it.

/// The largest size of a node coordinate [L], a node load [F, F·L], a combination factor
/// [-] and the design ground acceleration [L/s²].
inline constexpr double GrootsteInvoerWaarde = 1e20;
