// Maths helpers and the random generator (Park-Miller minimal standard, multiplier 48271).
#pragma once

namespace pf {

void seed_random(int seed);
int random_int(int low, int high);            // inclusive at both ends, bounds in either order
double random_double(double a, double b);     // between the bounds in either order

double sin_deg(double degrees);
double cos_deg(double degrees);
double atan_deg(double x);                    // result in degrees
double floor_double(double x);
double ceil_double(double x);
double log_double(double x);                  // natural logarithm
double pow_double(double x, double y);
double mod_double(double x, double y);        // sign of the dividend
int abs_int(int x);
double abs_double(double x);
double max_double(double a, double b);
int float_to_int(double x);                   // truncation toward zero

}  // namespace pf
