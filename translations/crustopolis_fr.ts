<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>MessageBox</name>
    <message>
        <source>On-Line Access Error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>An error has occurred trying to go on-line. Try connecting to the internet in your usual manner and connect to:</source>
        <translation>La connexion à Internet n&apos;a pas marché. Connecte-toi à Internet comme d&apos;habitude, puis va sur :</translation>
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
        <translation> </translation>
    </message>
    <message>
        <source>(%1,%2)</source>
        <translation>(%1 ; %2)</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>block %1, %2</source>
        <translation>pâté %1, %2</translation>
    </message>
    <message>
        <source>1 pizza</source>
        <translation>1 pizza</translation>
    </message>
    <message>
        <source>%1 pizzas</source>
        <translation>%1 pizzas</translation>
    </message>
    <message>
        <source>order for %1, phoned at %2</source>
        <translation>commande de %1, appel à %2</translation>
    </message>
    <message>
        <source>your shop</source>
        <translation>ta pizzeria</translation>
    </message>
    <message>
        <source>the car</source>
        <translation>la voiture</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Delivered %1 on time</source>
        <translation>Livraison à l&apos;heure : %1</translation>
    </message>
    <message>
        <source>Delivered %1 late</source>
        <translation>Livraison en retard : %1</translation>
    </message>
    <message>
        <source>Order lost: %1 at %2</source>
        <translation>Commande perdue : %1 au %2</translation>
    </message>
    <message>
        <source>New order: %1 to %2</source>
        <translation>Nouvelle commande : %1 pour le %2</translation>
    </message>
    <message>
        <source>The pizzas are baked: %1 ready</source>
        <translation>Les pizzas sont cuites. Prêtes : %1</translation>
    </message>
    <message>
        <source>The car is back at the shop</source>
        <translation>La voiture est de retour à la pizzeria</translation>
    </message>
    <message>
        <source>The day is over</source>
        <translation>La journée est finie</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>niveau %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Crustopolis</source>
        <translation>À propos de Crustopolis</translation>
    </message>
    <message>
        <source>Crustopolis</source>
        <translation>Crustopolis</translation>
    </message>
    <message>
        <source>Crustopolis is free from Brightwick. Enjoy it, and share it with your friends! Visit Brightwick&apos;s web site for more children&apos;s software and for programming tutorials. Try Moonbase Math, where sums land rockets, and Word Garden, where good spelling grows flowers.</source>
        <translation>Crustopolis est un cadeau de Brightwick. Amuse-toi bien et partage-le avec tes amis ! Sur le site de Brightwick, tu trouveras d&apos;autres jeux pour enfants et des cours de programmation. Essaie Moonbase Math, où les calculs font atterrir des fusées, et Word Garden, où l&apos;orthographe fait pousser des fleurs.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Visit Brightwick&apos;s Web Site</source>
        <translation>&amp;Site de Brightwick</translation>
    </message>
    <message>
        <source>Brightwick logo</source>
        <translation>Logo de Brightwick</translation>
    </message>
</context>
<context>
    <name>frmPizza</name>
    <message>
        <source>Time %1</source>
        <translation>Heure %1</translation>
    </message>
    <message>
        <source>Sales %1</source>
        <translation>Ventes %1</translation>
    </message>
    <message>
        <source>Pizzas ready %1</source>
        <translation>Pizzas prêtes %1</translation>
    </message>
    <message>
        <source>Pizzas in car %1</source>
        <translation>Pizzas dans l&apos;auto %1</translation>
    </message>
    <message>
        <source>Pizzas to bake %1</source>
        <translation>Pizzas à cuire %1</translation>
    </message>
    <message>
        <source>Car target %1</source>
        <translation>Destination de l&apos;auto %1</translation>
    </message>
    <message>
        <source>Order board columns: Time, Location, Pizzas</source>
        <translation>Colonnes du tableau des commandes : heure, pâté, pizzas</translation>
    </message>
    <message>
        <source>Car message</source>
        <translation>Message de l&apos;auto</translation>
    </message>
    <message>
        <source>Crustopolis</source>
        <translation>Crustopolis</translation>
    </message>
    <message>
        <source> Time  Location  Pizzas</source>
        <translation>Heure     Pâté   Pizzas</translation>
    </message>
    <message>
        <source>Pizzas in Car:</source>
        <translation>Dans
l&apos;auto :</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventes</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Pizza Oven</source>
        <translation>Four à pizza</translation>
    </message>
    <message>
        <source>Pizzas Ready</source>
        <translation>Pizzas prêtes</translation>
    </message>
    <message>
        <source>Load Car</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Bake</source>
        <translation>Cuire</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Vas-y</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Reprise</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>&amp;Info?</source>
        <translation>&amp;Info?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Car panel</source>
        <translation>Panneau de l&apos;auto</translation>
    </message>
    <message>
        <source>Delivery car</source>
        <translation>Auto de livraison</translation>
    </message>
    <message>
        <source>Car going north or south</source>
        <translation>Auto vers le nord ou le sud</translation>
    </message>
    <message>
        <source>Car going east or west</source>
        <translation>Auto vers l&apos;est ou l&apos;ouest</translation>
    </message>
    <message>
        <source>City map</source>
        <translation>Plan de la ville</translation>
    </message>
    <message>
        <source>Order board</source>
        <translation>Tableau des commandes</translation>
    </message>
    <message>
        <source>Pizzas to bake</source>
        <translation>Pizzas à cuire</translation>
    </message>
    <message>
        <source>Target column</source>
        <translation>Colonne visée</translation>
    </message>
    <message>
        <source>Target row</source>
        <translation>Rangée visée</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Car at Crustopolis:
%1</source>
        <translation>Auto à Crustopolis :
%1</translation>
    </message>
    <message>
        <source>Car Going To:
%1</source>
        <translation>Auto en route vers :
%1</translation>
    </message>
    <message>
        <source>Car Returning
To Crustopolis:
%1</source>
        <translation>Auto de retour
à Crustopolis :
%1</translation>
    </message>
    <message>
        <source>Car at Crustopolis
%1</source>
        <translation>Auto à Crustopolis
%1</translation>
    </message>
    <message>
        <source>Car at %1</source>
        <translation>Auto au %1</translation>
    </message>
    <message>
        <source>No Pizza Wanted</source>
        <translation>Pas de commande</translation>
    </message>
    <message>
        <source>Not Enough Pizzas</source>
        <translation>Pas assez de pizzas</translation>
    </message>
    <message>
        <source>Delivered 1 Pizza</source>
        <translation>1 pizza livrée</translation>
    </message>
    <message>
        <source>Delivered %1 Pizzas</source>
        <translation>%1 pizzas livrées</translation>
    </message>
    <message>
        <source>Late Delivery!</source>
        <translation>En retard !</translation>
    </message>
    <message>
        <source>On-Time Delivery</source>
        <translation>À l&apos;heure !</translation>
    </message>
    <message>
        <source>1 Pizza
Out At %1</source>
        <translation>1 pizza
prête %1</translation>
    </message>
    <message>
        <source>%1 Pizzas
Out At %2</source>
        <translation>%1 pizzas
prêtes %2</translation>
    </message>
</context>
<context>
    <name>frmSales</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Sales Results</source>
        <translation>Résultats du jour</translation>
    </message>
    <message>
        <source>Crustopolis</source>
        <translation>Crustopolis</translation>
    </message>
    <message>
        <source>Start - 6:00</source>
        <translation>De 6:00</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventes</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Coûts</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>Total des ventes</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>Total des coûts</translation>
    </message>
    <message>
        <source>Total Profit</source>
        <translation>Bénéfice</translation>
    </message>
    <message>
        <source>Hourly Profit</source>
        <translation>Par heure</translation>
    </message>
    <message>
        <source>Return to Crustopolis</source>
        <translation>Retour à Crustopolis</translation>
    </message>
    <message>
        <source>Title band</source>
        <translation>Bandeau du titre</translation>
    </message>
    <message>
        <source>Pizza</source>
        <translation>Pizza</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>End - %1</source>
        <translation>à %1</translation>
    </message>
    <message>
        <source>%1 On-Time Deliveries</source>
        <translation>%1 livrées à l&apos;heure</translation>
    </message>
    <message>
        <source>%1 Late Deliveries</source>
        <translation>%1 livrées en retard</translation>
    </message>
    <message>
        <source>%1 Pizzas Baked</source>
        <translation>%1 pizzas cuites</translation>
    </message>
    <message>
        <source>%1 Units Driven</source>
        <translation>%1 pâtés parcourus</translation>
    </message>
    <message>
        <source>%1 Missed Deliveries</source>
        <translation>%1 commandes ratées</translation>
    </message>
</context>
<context>
    <name>windows::HelpViewer</name>
    <message>
        <source>&lt;h2&gt;Oops! The help pages are missing.&lt;/h2&gt;&lt;p&gt;Crustopolis could not open its help file &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;It should be in the same folder as the game. The game goes on as before; ask a grown-up to put the help file back.&lt;/p&gt;&lt;p&gt;&lt;small&gt;Looked for: %2&lt;/small&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Oups ! Les pages d&apos;aide ont disparu.&lt;/h2&gt;&lt;p&gt;Crustopolis n&apos;a pas pu ouvrir son fichier d&apos;aide &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Il devrait être dans le même dossier que le jeu. Le jeu continue comme avant ; demande à un adulte de remettre le fichier d&apos;aide.&lt;/p&gt;&lt;p&gt;&lt;small&gt;Cherché ici : %2&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Crustopolis Help</source>
        <translation>Aide de Crustopolis</translation>
    </message>
</context>
</TS>
