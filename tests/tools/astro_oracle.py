#!/usr/bin/python3
"""Independent expected values for the hour-angle azimuth computations.

Uses astropy/ERFA only (no code of this program): the almanac values a
surveyor would copy (GHA = apparent Greenwich sidereal time - apparent right
ascension in the true-equator frame, and the apparent declination, at 0 h and
24 h UT1 of the day), and the true azimuth and altitude of the body at each
pointing (AltAz frame, pressure 0: no refraction). The sun's semi-diameter is
asin(695700 km / distance).

Writes the data files of the reduction cases into tests/data/astro/ and prints
the expected values as C++ table rows for tests/astro/*_test.cpp.

Run: /usr/bin/python3 tests/tools/astro_oracle.py   (IERS downloads are off;
the dates lie inside astropy's bundled tables)
"""
import math
import os

from astropy.utils import iers
iers.conf.auto_download = False

import astropy.units as u
from astropy.coordinates import AltAz, EarthLocation, SkyCoord, TETE, get_sun
from astropy.time import Time, TimeDelta

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, '..', 'data', 'astro')


def dms(deg, decimals):
    """'d m s' words; a leading '-' for negative angles."""
    sign = '-' if deg < 0 else ''
    total = round(abs(deg) * 3600 * 10 ** decimals)
    whole, frac = divmod(total, 10 ** decimals)
    d, rest = divmod(whole, 3600)
    m, s = divmod(rest, 60)
    sec = f'{s}' if decimals == 0 else f'{s}.{frac:0{decimals}d}'
    return f'{sign}{d} {m} {sec}'


def body_at(body, t):
    if body == 'sun':
        return get_sun(t)
    ra, dec = body
    return SkyCoord(ra, dec, frame='icrs')


def almanac(body, day):
    """GHA and declination (degrees) at 0 h and 24 h UT1 of day."""
    out = []
    for hours in (0, 24):
        t = Time(day, scale='ut1') + TimeDelta(hours * 3600, format='sec')
        c = body_at(body, t).transform_to(TETE(obstime=t))
        gast = t.sidereal_time('apparent', 'greenwich').deg
        out.append(((gast - c.ra.deg) % 360, c.dec.deg))
    return out


def topocentric(body, t, lat, lon_east):
    loc = EarthLocation(lat=lat * u.deg, lon=lon_east * u.deg, height=0 * u.m)
    frame = AltAz(obstime=t, location=loc, pressure=0 * u.hPa)
    c = body_at(body, t).transform_to(frame)
    return c.az.deg, c.alt.deg


def semi_diameter(t):
    return math.degrees(math.asin(695700.0 / get_sun(t).distance.to(u.km).value))


def azimuth_rate_sign(body, t, lat, lon_east):
    a1, _ = topocentric(body, t, lat, lon_east)
    a2, _ = topocentric(body, t + TimeDelta(60, format='sec'), lat, lon_east)
    return 1 if ((a2 - a1 + 180) % 360 - 180) >= 0 else -1


def reduction_case(name, title, body, day, lat, lon_west, line_az, start, times, edge=None,
                   two_angles=()):
    """Writes NAME.dat and prints the rows: number, body azimuth, line azimuth."""
    (gha0, dec0), (gha24, dec24) = almanac(body, day)
    t0 = Time(day, scale='utc')
    dut = round(((t0.ut1.jd1 - t0.utc.jd1) + (t0.ut1.jd2 - t0.utc.jd2)) * 86400, 1)
    lines = [title,
             f'{dms(lat, 1)} {dms(lon_west, 1)}',
             f'{dms(gha0, 2)} {dms(gha24, 2)}']
    dec_line = f'{dms(dec0, 2)} {dms(dec24, 2)}'
    if body == 'sun':
        dec_line += f' {dms(semi_diameter(t0), 1)}'
        if edge:
            dec_line += f' {edge}'
    lines.append(dec_line)
    h, m = divmod(start, 60)
    lines.append(f'{h} {m} 0 {dut}')
    rows = []
    for k, minutes in enumerate(times, 1):
        t = t0 + TimeDelta((start + minutes) * 60, format='sec')
        az, alt = topocentric(body, t, lat, -lon_west)
        pointed = az
        if body == 'sun' and edge in (1, 2):
            d = semi_diameter(t0) / math.cos(math.radians(alt))
            d *= azimuth_rate_sign(body, t, lat, -lon_west)
            if edge == 2:
                d = -d
            pointed = az - d  # the edge sighted, D away from the centre
        hor = (pointed - line_az) % 360
        sw = f'{int(minutes // 60)} {int(minutes % 60)} {round((minutes % 1) * 60, 1)}'
        if k in two_angles:
            backsight = 12.5
            lines.append(f'{k} {sw} {dms(backsight, 1)} {dms((hor + backsight) % 360, 1)}')
        else:
            lines.append(f'{k} {sw} {dms(hor, 1)}')
        rows.append((k, az, alt))
    with open(os.path.join(DATA, name + '.dat'), 'w', newline='\r\n') as f:
        f.write('\n'.join(lines) + '\n\n')  # a trailing blank line is not a record
    print(f'// {name}: line azimuth {line_az} deg, DUT {dut} s')
    for k, az, alt in rows:
        print(f'    {{"{name}", {k}, {az:.7f}, {alt:.7f}}},')


def prediction_case(name, star, day, lat, lon_east, line_az, start_h, start_m, step, count):
    (gha0, dec0), (gha24, dec24) = almanac(star, day)
    print(f'// {name}: lat {dms(lat, 1)} long {dms(lon_east, 1)} GHA0 {dms(gha0, 2)} '
          f'GHA24 {dms(gha24, 2)} Dec0 {dms(dec0, 2)} Dec24 {dms(dec24, 2)} '
          f'start {start_h}:{start_m:02d} line {dms(line_az, 0)} every {step} min')
    t0 = Time(day, scale='ut1')
    for k in range(count + 1):
        # UT1 is the almanac's time scale: the dialog's time is taken as UT1.
        t = t0 + TimeDelta(((start_h * 60 + start_m) + k * step) * 60, format='sec')
        az, alt = topocentric(star, t.utc, lat, lon_east)
        print(f'    {{"{name}", {k}, {(az - line_az) % 360:.7f}, {alt:.7f}}},')


if __name__ == '__main__':
    vega = ('18h36m56.336s', '+38d47m01.28s')
    polaris = ('02h31m49.09s', '+89d15m50.8s')
    # GHA passes 360 deg between 0 h and 24 h UT of 2021-09-15 (GAST 0 h = 354.18 deg).
    straddler = ('23h38m20s', '+20d00m00s')
    canopus = ('06h23m57.11s', '-52d41m44.4s')
    print('// Reductions: number, true azimuth of the body (deg), its altitude (deg)')
    reduction_case('sun_north', 'Sun shots, 40 N 105 W, trailing edge', 'sun', '2021-09-15',
                   40.0, 105.0, 47.5, 14 * 60 + 30, [10, 95, 250, 372.5, 455],
                   edge=1, two_angles=(2, 4))
    reduction_case('sun_south', 'Sun shots, 35 S 149 E, leading edge, line due north', 'sun',
                   '2021-09-15', -35.0, -149.0, 0.0, 0, [30, 95.5, 140, 185, 250], edge=2)
    reduction_case('star_polaris', 'Polaris, 40 N 105 W', polaris, '2021-09-15', 40.0, 105.0,
                   212.25, 2 * 60, [0, 61, 122, 303, 424, 545, 1080])
    reduction_case('star_straddle', 'GHA across 360, 35 S 149 E', straddler, '2021-09-15',
                   -35.0, -149.0, 301.0, 9 * 60, [30, 60, 90, 150, 240])
    print('// Predictions: row k, clockwise angle from the line (deg), vertical angle (deg)')
    prediction_case('vega_north', vega, '2021-09-15', 40.0, -105.0, 20.0, 3, 30, 20, 5)
    prediction_case('straddle_south', straddler, '2021-09-15', -35.0, 149.0, 123.5, 10, 5, 30,
                    10)
    prediction_case('canopus_south', canopus, '2021-09-15', -35.0, 149.0, 0.0, 18, 0, 30, 10)
