#pragma once
// Sines, cosines and arctangents of two angles at once. On x86-64 with glibc, its vector
// math library (libmvec, within 4 ulp) fills both lanes of an SSE register for about the
// price of one scalar call; elsewhere the scalar functions do it one at a time.

#include <array>
#include <cmath>

#if ORVANTIS_HAVE_LIBMVEC
#include <emmintrin.h>

// libmvec's two-lane entry points, named by the x86-64 vector function ABI.
extern "C" __m128d _ZGVbN2v_sin(__m128d);
extern "C" __m128d _ZGVbN2v_cos(__m128d);
extern "C" __m128d _ZGVbN2v_atan(__m128d);
#endif

namespace orv {

// The sine and cosine of one angle.
struct SinCos {
    double sin = 0, cos = 1;
};

inline SinCos sinCosOf(double x) {
    return {std::sin(x), std::cos(x)};
}

inline std::array<SinCos, 2> sinCosOfTwo(double a, double b) {
#if ORVANTIS_HAVE_LIBMVEC
    const __m128d x = _mm_set_pd(b, a);
    alignas(16) double sines[2], cosines[2];
    _mm_store_pd(sines, _ZGVbN2v_sin(x));
    _mm_store_pd(cosines, _ZGVbN2v_cos(x));
    return {{{sines[0], cosines[0]}, {sines[1], cosines[1]}}};
#else
    return {sinCosOf(a), sinCosOf(b)};
#endif
}

inline std::array<double, 2> atanOfTwo(double a, double b) {
#if ORVANTIS_HAVE_LIBMVEC
    alignas(16) double angles[2];
    _mm_store_pd(angles, _ZGVbN2v_atan(_mm_set_pd(b, a)));
    return {angles[0], angles[1]};
#else
    return {std::atan(a), std::atan(b)};
#endif
}

// One arctangent by the same function as the pairs', so that it equals the one of a pair.
inline double atanOf(double x) {
    return atanOfTwo(x, 0.0)[0];
}

} // namespace orv
