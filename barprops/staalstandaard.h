#pragma once
// The steel values that the bar-property generators and section lists fill in for a
// section from a steel library, the same in 2D and in 3D: density 7850 kg/m³ (EN 1991-1-1
// Table A.4, 77 kN/m³) and E = 210000 N/mm² (EN 1993-1-1 3.2.6), each in the model's
// units. The imperial values are these same quantities converted (0.283599 lb/in³,
// 3.04579e7 lb/in²), so that a model entered in either system describes the same steel.

#include "numbers/eenheden.h"

/// The density of steel: kg/m³ (SI) or lb/in³ (imperial).
double StaalDichtheid(const TEenheden& e);
/// The modulus of elasticity of steel in the model's force per length squared: kN/m²,
/// kN/mm², N/m², N/mm² (SI 1 to 4), lb/in² or lb/ft² (imperial 1, 2).
double StaalEModulus(const TEenheden& e);
