#!/usr/bin/python3
"""The expected star-shot report of tests/data/astro/star_straddle.dat.

The hour-angle reduction evaluated separately with Python's math module
(linear GHA with the daily change taken the short way, atan2 azimuth, mean on
the circle) and the report laid out column by column, to pin the report's
bytes. Writes tests/data/astro/star_straddle.OUT.expected (Windows-1252, CR LF).
"""
import math
import os
from decimal import Decimal, ROUND_HALF_UP

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, '..', 'data', 'astro')


def rad(d, m, s):
    sign = -1 if str(d).startswith('-') else 1
    return sign * math.radians(abs(float(d)) + float(m) / 60 + float(s) / 3600)


def dms(width, decimals, normalise, angle):
    deg = math.degrees(angle)
    if normalise:
        deg %= 360
    sec = Decimal(repr(abs(deg) * 3600)).quantize(Decimal(1).scaleb(-decimals), ROUND_HALF_UP)
    d, rest = divmod(sec, 3600)
    m, s = divmod(rest, 60)
    if int(d) >= 360:
        d -= 360
    sign = '-' if deg < 0 and sec != 0 else ''
    s_text = f'{s:0{3 + decimals if decimals else 2}.{decimals}f}'
    text = f'{sign}{int(d)}\xb0{int(m):02d}\'{s_text}"'
    return text.rjust(width)


def clock(hours):
    tenths = round(hours * 36000)
    return f'{tenths // 36000}:{tenths // 600 % 60:02d}:{tenths % 600 // 10:02d}.{tenths % 10}'


def main():
    words = [l.split() for l in open(os.path.join(DATA, 'star_straddle.dat'), newline='')
             .read().split('\r\n')]
    title = open(os.path.join(DATA, 'star_straddle.dat'), newline='').read().split('\r\n')[0]
    lat, lon = rad(*words[1][0:3]), rad(*words[1][3:6])
    gha0, gha24 = rad(*words[2][0:3]), rad(*words[2][3:6])
    dec0, dec24 = rad(*words[3][0:3]), rad(*words[3][3:6])
    ts = int(words[4][0]) + int(words[4][1]) / 60 + float(words[4][2]) / 3600
    dut = float(words[4][3])
    daily = math.remainder(gha24 - gha0, 2 * math.pi) + 2 * math.pi
    out = ['-' * 38 + 'Star', '', ' ' * ((80 - len(title)) // 2) + title, '',
           "Observer's Astronomic Position: ",
           ' ' * 16 + 'Latitude = ' + dms(0, 1, False, lat),
           ' ' * 15 + 'Longitude = ' + dms(0, 1, False, lon), '',
           'StopWatch Start Time, UTC: ' + clock(ts),
           '           DUT correction: ' + f'{dut:.1f}' + 'sec', '',
           ' ' * 9 + 'GHA of Star at 0h UT : ' + dms(0, 2, False, gha0),
           ' ' * 8 + 'GHA of Star at 24h UT : ' + dms(0, 2, False, gha24), '',
           ' Declination of Star at 0h UT : ' + dms(0, 2, False, dec0),
           'Declination of Star at 24h UT : ' + dms(0, 2, False, dec24), '', '',
           'Pointing    Time    Hor. Angle     Declination      L H A      '
           'Azimuth to Star   Az of Line',
           '-' * 95]
    azimuths = []
    for w in words[5:]:
        if not w:
            continue
        t = int(w[1]) + int(w[2]) / 60 + float(w[3]) / 3600 + ts + dut / 3600
        h = rad(*w[4:7]) % (2 * math.pi)
        lha = (gha0 + t * daily / 24 - lon) % (2 * math.pi)
        dec = dec0 + t * (dec24 - dec0) / 24
        z = math.atan2(-math.sin(lha), math.cos(lat) * math.tan(dec) -
                       math.sin(lat) * math.cos(lha)) % (2 * math.pi)
        line = (z - h) % (2 * math.pi)
        azimuths.append(line)
        out.append(f'{int(w[0]):5d}' + clock(t).rjust(12) + dms(15, 1, True, h) +
                   dms(15, 2, False, dec) + dms(14, 1, True, lha) + dms(16, 1, True, z) +
                   dms(16, 1, True, line))
    first = azimuths[0]
    unwrapped = [first + math.remainder(a - first, 2 * math.pi) for a in azimuths]
    mean = sum(unwrapped) / len(unwrapped)
    n = len(unwrapped)
    dev = math.sqrt(sum((a - mean) ** 2 for a in unwrapped) / (n * (n - 1))) * 206264.80624709636
    out += ['-' * 95,
            ' ' * 13 + 'Average Astronomic Azimuth of Line = ' + dms(0, 1, True, mean % (2 * math.pi)),
            ' ' * 25 + 'Deviation in the mean = ' + f'{dev:.1f}' + '"']
    with open(os.path.join(DATA, 'star_straddle.OUT.expected'), 'wb') as f:
        f.write(''.join(l + '\r\n' for l in out).encode('cp1252'))


if __name__ == '__main__':
    main()
