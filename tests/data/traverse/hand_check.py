#!/usr/bin/env python3
# Independent check of the traverse test numbers: the compass rule, the angle
# balancing and the adjusted observations evaluated from their textbook formulas.
# Run: python3 hand_check.py
import math
# Independent evaluation of the traverse formulas (compass rule) for test fixtures.
def dms(d,m,s): return (d+m/60+s/3600)*math.pi/180
def brg(q1,d,m,s,q2):
    a=dms(d,m,s)
    if q1=='N': return a if q2=='E' else 2*math.pi-a
    return math.pi-a if q2=='E' else math.pi+a
def norm(x): return x%(2*math.pi)
def todms(a):
    a=math.degrees(a); D=int(a); r=(a-D)*60; M=int(r); S=(r-M)*60; return D,M,S
def compass(L,az,x1,y1,xe=None,ye=None):
    dep=[l*math.sin(a) for l,a in zip(L,az)]; lat=[l*math.cos(a) for l,a in zip(L,az)]
    sL=sum(L); sD=sum(dep); sN=sum(lat)
    if xe is None: eD,eN=sD,sN
    else: eD=sD-(xe-x1); eN=sN-(ye-y1)
    e=math.hypot(eD,eN)
    P=int(sL/e) if e else None
    if P is not None: P=int(P/100+0.5)*100
    X=[x1];Y=[y1];bd=[];bl=[]
    for l,d,n in zip(L,dep,lat):
        bd.append(d-eD*l/sL); bl.append(n-eN*l/sL)
        X.append(X[-1]+bd[-1]); Y.append(Y[-1]+bl[-1])
    return dict(dep=dep,lat=lat,sL=sL,sD=sD,sN=sN,eD=eD,eN=eN,e=e,P=P,X=X,Y=Y,bd=bd,bl=bl,ratio=sL/e if e else None)
def area(X,Y):
    n=len(X)-1; S=sum(X[k]*Y[k+1]-Y[k]*X[k+1] for k in range(n)); return abs(S)/2
def azim(dn,de):
    return math.atan2(de,dn)%(2*math.pi)
def adjusted(X,Y,polygon,back1=None):
    n=len(X)-1; out=[]
    for k in range(n):
        d=math.hypot(X[k+1]-X[k],Y[k+1]-Y[k]); f=azim(Y[k+1]-Y[k],X[k+1]-X[k])
        if k>0: b=azim(Y[k-1]-Y[k],X[k-1]-X[k])
        elif polygon: b=azim(Y[n-1]-Y[0],X[n-1]-X[0])
        else: b=back1
        out.append((round(d,4),todms(f),todms((f-b)%(2*math.pi)) if b is not None else None))
    return out

print('== poly')
L=[265.43,312.87,198.44,287.15,184.10]
az=[brg('N',35,12,20,'E'),brg('S',68,45,10,'E'),brg('S',10,5,40,'W'),brg('S',81,30,0,'W'),brg('N',43,8,0,'W')]
r=compass(L,az,5000.00,5000.00)
for k in r: print(k, r[k])
print('area',area(r['X'],r['Y']), area(r['X'],r['Y'])/43560)
for r_ in adjusted(r['X'],r['Y'],True): print(r_)

print('== link')
pi=math.pi
D0=brg('N',60,15,30,'W'); Dc=brg('S',10,0,0,'W')
A=[dms(140,25,36),dms(215,10,12),dms(127,24,54.8),dms(307,15,12)]
n=3
L=[412.36,298.71,355.04]
# exact geometry for the end point from unperturbed azimuths
azt=[dms(80,10,0),dms(115,20,0),dms(62,45,0)]
xe=10000+sum(l*math.sin(a) for l,a in zip(L,azt)); ye=20000+sum(l*math.cos(a) for l,a in zip(L,azt))
print('true end',xe,ye)
xe=round(xe,2)+0.05; ye=round(ye,2)-0.08
print('end used %.2f %.2f'%(xe,ye))
t=norm(D0+A[0])
for k in range(1,n): t=norm(t+A[k]-pi)
Dcp=norm(t+A[n]-pi)
m=Dc-Dcp
print('misclosure sec', -m*180*3600/pi)
corr=m/(n+1)
B=[a+corr for a in A]
print('balanced angles',[todms(b) for b in B])
az=[norm(D0+B[0])]
for k in range(1,n): az.append(norm(az[-1]+B[k]-pi))
print('az',[todms(a) for a in az])
r=compass(L,az,10000.00,20000.00,xe,ye)
for k in r: print(k,r[k])
for r_ in adjusted(r['X'],r['Y'],False,D0): print(r_)

print('== linkaz')
L=[150.250,220.125,180.400,95.610]
az=[dms(45,10,20.5),dms(120,5,0),dms(350,30,10.0),dms(78,0,0)]
x1,y1=2500.000,7500.000
xe=x1+sum(l*math.sin(a) for l,a in zip(L,az)); ye=y1+sum(l*math.cos(a) for l,a in zip(L,az))
print('true end',xe,ye)
xe=round(xe,3)-0.021; ye=round(ye,3)+0.034
print('end used %.3f %.3f'%(xe,ye))
r=compass(L,az,x1,y1,xe,ye)
for k in r: print(k,r[k])
for r_ in adjusted(r['X'],r['Y'],False): print(r_)

print('== polyang')
pi=math.pi
A=[dms(90,0,5),dms(89,59,55),dms(90,0,10),dms(90,0,2)]
n=4
L=[100.00,100.02,99.97,100.01]
az1=dms(90,0,0)
m=(n-2)*pi-sum(A); print('misclosure sec (printed)',-m*180*3600/pi)
B=[a+m/n for a in A]; print([todms(b) for b in B])
az=[az1]
for k in range(1,n): az.append(norm(az[-1]+B[k]-pi))
print([todms(a) for a in az])
r=compass(L,az,1000,1000)
for k in r: print(k,r[k])
print('area',area(r['X'],r['Y']))
for r_ in adjusted(r['X'],r['Y'],True): print(r_)
