<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>MessageBox</name>
    <message>
        <source>On-Line Access Error</source>
        <translation>Fehler beim Verbinden</translation>
    </message>
    <message>
        <source>An error has occurred trying to go on-line. Try connecting to the internet in your usual manner and connect to:</source>
        <translation>Die Verbindung mit dem Internet hat nicht geklappt. Verbinde dich mit dem Internet, so wie du es sonst auch tust, und gehe dann auf:</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>$%1</source>
        <translation>%1 $</translation>
    </message>
    <message>
        <source>-$%1</source>
        <translation>-%1 $</translation>
    </message>
    <message>
        <source>,</source>
        <translation>.</translation>
    </message>
    <message>
        <source>(%1,%2)</source>
        <translation>(%1|%2)</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>block %1, %2</source>
        <translation>Block %1, %2</translation>
    </message>
    <message>
        <source>1 pizza</source>
        <translation>1 Pizza</translation>
    </message>
    <message>
        <source>%1 pizzas</source>
        <translation>%1 Pizzas</translation>
    </message>
    <message>
        <source>order for %1, phoned at %2</source>
        <translation>Bestellung über %1, angerufen um %2</translation>
    </message>
    <message>
        <source>your shop</source>
        <translation>deine Pizzeria</translation>
    </message>
    <message>
        <source>the car</source>
        <translation>das Auto</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Delivered %1 on time</source>
        <translation>%1 pünktlich geliefert</translation>
    </message>
    <message>
        <source>Delivered %1 late</source>
        <translation>%1 zu spät geliefert</translation>
    </message>
    <message>
        <source>Order lost: %1 at %2</source>
        <translation>Bestellung verloren: %1 bei %2</translation>
    </message>
    <message>
        <source>New order: %1 to %2</source>
        <translation>Neue Bestellung: %1 für %2</translation>
    </message>
    <message>
        <source>The pizzas are baked: %1 ready</source>
        <translation>Die Pizzas sind gebacken: %1 fertig</translation>
    </message>
    <message>
        <source>The car is back at the shop</source>
        <translation>Das Auto ist zurück in der Pizzeria</translation>
    </message>
    <message>
        <source>The day is over</source>
        <translation>Der Tag ist vorbei</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>Ebene %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Crustopolis</source>
        <translation>Über Crustopolis</translation>
    </message>
    <message>
        <source>Crustopolis</source>
        <translation>Crustopolis</translation>
    </message>
    <message>
        <source>Crustopolis is free from Brightwick. Enjoy it, and share it with your friends! Visit Brightwick&apos;s web site for more children&apos;s software and for programming tutorials. Try Moonbase Math, where sums land rockets, and Word Garden, where good spelling grows flowers.</source>
        <translation>Crustopolis ist ein Geschenk von Brightwick. Viel Spaß damit, und teile es mit deinen Freunden! Auf Brightwicks Webseite gibt es mehr Spiele für Kinder und Kurse zum Programmieren. Probier Moonbase Math, wo Rechnen Raketen landet, und Word Garden, wo gute Rechtschreibung Blumen wachsen lässt.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Visit Brightwick&apos;s Web Site</source>
        <translation>&amp;Brightwicks Webseite</translation>
    </message>
    <message>
        <source>Brightwick logo</source>
        <translation>Brightwick-Logo</translation>
    </message>
</context>
<context>
    <name>frmPizza</name>
    <message>
        <source>Time %1</source>
        <translation>Zeit %1</translation>
    </message>
    <message>
        <source>Sales %1</source>
        <translation>Einnahmen %1</translation>
    </message>
    <message>
        <source>Pizzas ready %1</source>
        <translation>Pizzas fertig %1</translation>
    </message>
    <message>
        <source>Pizzas in car %1</source>
        <translation>Pizzas im Auto %1</translation>
    </message>
    <message>
        <source>Pizzas to bake %1</source>
        <translation>Pizzas zum Backen %1</translation>
    </message>
    <message>
        <source>Car target %1</source>
        <translation>Ziel des Autos %1</translation>
    </message>
    <message>
        <source>Order board columns: Time, Location, Pizzas</source>
        <translation>Spalten der Bestelltafel: Zeit, Block, Pizzas</translation>
    </message>
    <message>
        <source>Car message</source>
        <translation>Nachricht vom Auto</translation>
    </message>
    <message>
        <source>Crustopolis</source>
        <translation>Crustopolis</translation>
    </message>
    <message>
        <source> Time  Location  Pizzas</source>
        <translation> Zeit    Block   Pizzas</translation>
    </message>
    <message>
        <source>Pizzas in Car:</source>
        <translation>Pizzas im Auto:</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Pizza Oven</source>
        <translation>Pizzaofen</translation>
    </message>
    <message>
        <source>Pizzas Ready</source>
        <translation>Pizzas fertig</translation>
    </message>
    <message>
        <source>Load Car</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <source>Bake</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Info?</source>
        <translation>&amp;Info?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Car panel</source>
        <translation>Feld des Autos</translation>
    </message>
    <message>
        <source>Delivery car</source>
        <translation>Lieferauto</translation>
    </message>
    <message>
        <source>Car going north or south</source>
        <translation>Auto fährt nach Norden oder Süden</translation>
    </message>
    <message>
        <source>Car going east or west</source>
        <translation>Auto fährt nach Osten oder Westen</translation>
    </message>
    <message>
        <source>City map</source>
        <translation>Stadtplan</translation>
    </message>
    <message>
        <source>Order board</source>
        <translation>Bestelltafel</translation>
    </message>
    <message>
        <source>Pizzas to bake</source>
        <translation>Pizzas zum Backen</translation>
    </message>
    <message>
        <source>Target column</source>
        <translation>Zielspalte</translation>
    </message>
    <message>
        <source>Target row</source>
        <translation>Zielreihe</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Car at Crustopolis:
%1</source>
        <translation>Auto in Crustopolis:
%1</translation>
    </message>
    <message>
        <source>Car Going To:
%1</source>
        <translation>Auto fährt nach:
%1</translation>
    </message>
    <message>
        <source>Car Returning
To Crustopolis:
%1</source>
        <translation>Auto fährt zurück
nach Crustopolis:
%1</translation>
    </message>
    <message>
        <source>Car at Crustopolis
%1</source>
        <translation>Auto in Crustopolis
%1</translation>
    </message>
    <message>
        <source>Car at %1</source>
        <translation>Auto bei %1</translation>
    </message>
    <message>
        <source>No Pizza Wanted</source>
        <translation>Keine Bestellung</translation>
    </message>
    <message>
        <source>Not Enough Pizzas</source>
        <translation>Zu wenig Pizzas</translation>
    </message>
    <message>
        <source>Delivered 1 Pizza</source>
        <translation>1 Pizza geliefert</translation>
    </message>
    <message>
        <source>Delivered %1 Pizzas</source>
        <translation>%1 Pizzas geliefert</translation>
    </message>
    <message>
        <source>Late Delivery!</source>
        <translation>Zu spät!</translation>
    </message>
    <message>
        <source>On-Time Delivery</source>
        <translation>Pünktlich!</translation>
    </message>
    <message>
        <source>1 Pizza
Out At %1</source>
        <translation>1 Pizza
fertig %1</translation>
    </message>
    <message>
        <source>%1 Pizzas
Out At %2</source>
        <translation>%1 Pizzas
fertig %2</translation>
    </message>
</context>
<context>
    <name>frmSales</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sales Results</source>
        <translation>Ergebnis des Tages</translation>
    </message>
    <message>
        <source>Crustopolis</source>
        <translation>Crustopolis</translation>
    </message>
    <message>
        <source>Start - 6:00</source>
        <translation>Von 6:00</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>Einnahmen gesamt</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>Kosten gesamt</translation>
    </message>
    <message>
        <source>Total Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Hourly Profit</source>
        <translation>Pro Stunde</translation>
    </message>
    <message>
        <source>Return to Crustopolis</source>
        <translation>Zurück nach Crustopolis</translation>
    </message>
    <message>
        <source>Title band</source>
        <translation>Titelband</translation>
    </message>
    <message>
        <source>Pizza</source>
        <translation>Pizza</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>End - %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>%1 On-Time Deliveries</source>
        <translation>%1 pünktlich geliefert</translation>
    </message>
    <message>
        <source>%1 Late Deliveries</source>
        <translation>%1 zu spät geliefert</translation>
    </message>
    <message>
        <source>%1 Pizzas Baked</source>
        <translation>%1 Pizzas gebacken</translation>
    </message>
    <message>
        <source>%1 Units Driven</source>
        <translation>%1 Blöcke gefahren</translation>
    </message>
    <message>
        <source>%1 Missed Deliveries</source>
        <translation>%1 nicht geliefert</translation>
    </message>
</context>
<context>
    <name>windows::HelpViewer</name>
    <message>
        <source>&lt;h2&gt;Oops! The help pages are missing.&lt;/h2&gt;&lt;p&gt;Crustopolis could not open its help file &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;It should be in the same folder as the game. The game goes on as before; ask a grown-up to put the help file back.&lt;/p&gt;&lt;p&gt;&lt;small&gt;Looked for: %2&lt;/small&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Hoppla! Die Hilfeseiten fehlen.&lt;/h2&gt;&lt;p&gt;Crustopolis konnte seine Hilfedatei &lt;b&gt;%1&lt;/b&gt; nicht öffnen.&lt;/p&gt;&lt;p&gt;Sie sollte im selben Ordner wie das Spiel liegen. Das Spiel geht weiter wie vorher; bitte einen Erwachsenen, die Hilfedatei zurückzulegen.&lt;/p&gt;&lt;p&gt;&lt;small&gt;Gesucht: %2&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Crustopolis Help</source>
        <translation>Crustopolis-Hilfe</translation>
    </message>
</context>
</TS>
