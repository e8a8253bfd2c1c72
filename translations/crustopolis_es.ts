<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>MessageBox</name>
    <message>
        <source>On-Line Access Error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>An error has occurred trying to go on-line. Try connecting to the internet in your usual manner and connect to:</source>
        <translation>No se pudo conectar a internet. Conéctate a internet como siempre y luego visita:</translation>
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
        <translation>(%1, %2)</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>block %1, %2</source>
        <translation>manzana %1, %2</translation>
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
        <translation>pedido de %1, llamada a las %2</translation>
    </message>
    <message>
        <source>your shop</source>
        <translation>tu pizzería</translation>
    </message>
    <message>
        <source>the car</source>
        <translation>el coche</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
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
        <translation>Entrega a tiempo: %1</translation>
    </message>
    <message>
        <source>Delivered %1 late</source>
        <translation>Entrega tarde: %1</translation>
    </message>
    <message>
        <source>Order lost: %1 at %2</source>
        <translation>Pedido perdido: %1 en la %2</translation>
    </message>
    <message>
        <source>New order: %1 to %2</source>
        <translation>Nuevo pedido: %1 para la %2</translation>
    </message>
    <message>
        <source>The pizzas are baked: %1 ready</source>
        <translation>Pizzas horneadas. Listas: %1</translation>
    </message>
    <message>
        <source>The car is back at the shop</source>
        <translation>El coche ha vuelto a la pizzería</translation>
    </message>
    <message>
        <source>The day is over</source>
        <translation>El día ha terminado</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>nivel %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Crustopolis</source>
        <translation>Acerca de Crustopolis</translation>
    </message>
    <message>
        <source>Crustopolis</source>
        <translation>Crustopolis</translation>
    </message>
    <message>
        <source>Crustopolis is free from Brightwick. Enjoy it, and share it with your friends! Visit Brightwick&apos;s web site for more children&apos;s software and for programming tutorials. Try Moonbase Math, where sums land rockets, and Word Garden, where good spelling grows flowers.</source>
        <translation>Crustopolis es un regalo de Brightwick. ¡Disfrútalo y compártelo con tus amigos! En la web de Brightwick hay más juegos para niños y cursos de programación. Prueba Moonbase Math, donde las sumas hacen aterrizar cohetes, y Word Garden, donde la buena ortografía hace crecer flores.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Visit Brightwick&apos;s Web Site</source>
        <translation>&amp;Web de Brightwick</translation>
    </message>
    <message>
        <source>Brightwick logo</source>
        <translation>Logotipo de Brightwick</translation>
    </message>
</context>
<context>
    <name>frmPizza</name>
    <message>
        <source>Time %1</source>
        <translation>Hora %1</translation>
    </message>
    <message>
        <source>Sales %1</source>
        <translation>Ventas %1</translation>
    </message>
    <message>
        <source>Pizzas ready %1</source>
        <translation>Pizzas listas %1</translation>
    </message>
    <message>
        <source>Pizzas in car %1</source>
        <translation>Pizzas en el coche %1</translation>
    </message>
    <message>
        <source>Pizzas to bake %1</source>
        <translation>Pizzas para hornear %1</translation>
    </message>
    <message>
        <source>Car target %1</source>
        <translation>Destino del coche %1</translation>
    </message>
    <message>
        <source>Order board columns: Time, Location, Pizzas</source>
        <translation>Columnas del tablero de pedidos: hora, manzana, pizzas</translation>
    </message>
    <message>
        <source>Car message</source>
        <translation>Mensaje del coche</translation>
    </message>
    <message>
        <source>Crustopolis</source>
        <translation>Crustopolis</translation>
    </message>
    <message>
        <source> Time  Location  Pizzas</source>
        <translation> Hora  Manzana   Pizzas</translation>
    </message>
    <message>
        <source>Pizzas in Car:</source>
        <translation>En el
coche:</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Pizza Oven</source>
        <translation>Horno</translation>
    </message>
    <message>
        <source>Pizzas Ready</source>
        <translation>Pizzas listas</translation>
    </message>
    <message>
        <source>Load Car</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Bake</source>
        <translation>¡Ya!</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Seguir</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Fin</translation>
    </message>
    <message>
        <source>&amp;Info?</source>
        <translation>&amp;Info?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Car panel</source>
        <translation>Panel del coche</translation>
    </message>
    <message>
        <source>Delivery car</source>
        <translation>Coche de reparto</translation>
    </message>
    <message>
        <source>Car going north or south</source>
        <translation>Coche hacia el norte o el sur</translation>
    </message>
    <message>
        <source>Car going east or west</source>
        <translation>Coche hacia el este o el oeste</translation>
    </message>
    <message>
        <source>City map</source>
        <translation>Plano de la ciudad</translation>
    </message>
    <message>
        <source>Order board</source>
        <translation>Tablero de pedidos</translation>
    </message>
    <message>
        <source>Pizzas to bake</source>
        <translation>Pizzas para hornear</translation>
    </message>
    <message>
        <source>Target column</source>
        <translation>Columna de destino</translation>
    </message>
    <message>
        <source>Target row</source>
        <translation>Fila de destino</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Car at Crustopolis:
%1</source>
        <translation>Coche en Crustopolis:
%1</translation>
    </message>
    <message>
        <source>Car Going To:
%1</source>
        <translation>El coche va a:
%1</translation>
    </message>
    <message>
        <source>Car Returning
To Crustopolis:
%1</source>
        <translation>El coche vuelve
a Crustopolis:
%1</translation>
    </message>
    <message>
        <source>Car at Crustopolis
%1</source>
        <translation>Coche en Crustopolis
%1</translation>
    </message>
    <message>
        <source>Car at %1</source>
        <translation>Coche en %1</translation>
    </message>
    <message>
        <source>No Pizza Wanted</source>
        <translation>Aquí no hay pedido</translation>
    </message>
    <message>
        <source>Not Enough Pizzas</source>
        <translation>Faltan pizzas</translation>
    </message>
    <message>
        <source>Delivered 1 Pizza</source>
        <translation>1 pizza entregada</translation>
    </message>
    <message>
        <source>Delivered %1 Pizzas</source>
        <translation>%1 pizzas entregadas</translation>
    </message>
    <message>
        <source>Late Delivery!</source>
        <translation>¡Tarde!</translation>
    </message>
    <message>
        <source>On-Time Delivery</source>
        <translation>¡A tiempo!</translation>
    </message>
    <message>
        <source>1 Pizza
Out At %1</source>
        <translation>1 pizza
lista %1</translation>
    </message>
    <message>
        <source>%1 Pizzas
Out At %2</source>
        <translation>%1 pizzas
listas %2</translation>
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
        <translation>Resultados del día</translation>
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
        <translation>Ventas</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Costes</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>Total de ventas</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>Total de costes</translation>
    </message>
    <message>
        <source>Total Profit</source>
        <translation>Beneficio</translation>
    </message>
    <message>
        <source>Hourly Profit</source>
        <translation>Por hora</translation>
    </message>
    <message>
        <source>Return to Crustopolis</source>
        <translation>Volver a Crustopolis</translation>
    </message>
    <message>
        <source>Title band</source>
        <translation>Banda del título</translation>
    </message>
    <message>
        <source>Pizza</source>
        <translation>Pizza</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>End - %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <source>%1 On-Time Deliveries</source>
        <translation>%1 a tiempo</translation>
    </message>
    <message>
        <source>%1 Late Deliveries</source>
        <translation>%1 tarde</translation>
    </message>
    <message>
        <source>%1 Pizzas Baked</source>
        <translation>%1 pizzas horneadas</translation>
    </message>
    <message>
        <source>%1 Units Driven</source>
        <translation>%1 manzanas de ruta</translation>
    </message>
    <message>
        <source>%1 Missed Deliveries</source>
        <translation>%1 pedidos perdidos</translation>
    </message>
</context>
<context>
    <name>windows::HelpViewer</name>
    <message>
        <source>&lt;h2&gt;Oops! The help pages are missing.&lt;/h2&gt;&lt;p&gt;Crustopolis could not open its help file &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;It should be in the same folder as the game. The game goes on as before; ask a grown-up to put the help file back.&lt;/p&gt;&lt;p&gt;&lt;small&gt;Looked for: %2&lt;/small&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;¡Vaya! Faltan las páginas de ayuda.&lt;/h2&gt;&lt;p&gt;Crustopolis no pudo abrir su archivo de ayuda &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Debería estar en la misma carpeta que el juego. El juego sigue como antes; pide a un adulto que vuelva a poner el archivo de ayuda.&lt;/p&gt;&lt;p&gt;&lt;small&gt;Buscado en: %2&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Crustopolis Help</source>
        <translation>Ayuda de Crustopolis</translation>
    </message>
</context>
</TS>
