<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Fonts</name>
    <message>
        <source>Comic Neue</source>
        <extracomment>The installed face that draws what the layout sets in Comic Sans MS (the main window&apos;s buttons, the car&apos;s message, the About text, the results&apos; title). Keep Comic Neue if it has your letters; else a free face that has them, from a Debian package the game depends on: &quot;PT Sans&quot; for Cyrillic. caption_tests checks that every letter is in it and every caption fits.</extracomment>
        <translation>Comic Neue</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>On-Line Access Error</source>
        <extracomment>A message box&apos;s title, when the web site cannot be opened.</extracomment>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>An error has occurred trying to go on-line. Try connecting to the internet in your usual manner and connect to:</source>
        <extracomment>A message box&apos;s text, followed by a blank line and the web address. No length limit.</extracomment>
        <translation>No se pudo conectar a internet. Conéctate como siempre y luego visita:</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>$%1</source>
        <extracomment>How an amount of dollars is written, in the windows: %1 is its digits, already grouped. Put the symbol where your language puts it: &quot;%1 $&quot; gives 1.250 $. Use a no-break space so it never breaks.</extracomment>
        <translation>%1&#xa0;$</translation>
    </message>
    <message>
        <source>-$%1</source>
        <extracomment>A loss: as the amount above, with the minus sign, such as &quot;-%1 $&quot;.</extracomment>
        <translation>-%1&#xa0;$</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>What goes between groups of three digits in an amount: &quot;.&quot; gives 1.250, a narrow no-break space gives 1 250.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>(%1,%2)</source>
        <extracomment>How a block is written in the windows, as your schools write a point: %1 is its column, %2 its row. (%1|%2) gives (3|5); (%1 ; %2) gives (3 ; 5). The widest, (20,20), must fit the order board and the car&apos;s message.</extracomment>
        <translation>(%1, %2)</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>block %1, %2</source>
        <extracomment>Screen reader: a block of the map; %1 is its column, %2 its row (numbers 1 to 20).</extracomment>
        <translation>manzana %1, %2</translation>
    </message>
    <message>
        <source>1 pizza</source>
        <extracomment>Screen reader: one pizza, inside other sentences.</extracomment>
        <translation>1 pizza</translation>
    </message>
    <message numerus="yes">
        <source>%1 pizzas</source>
        <extracomment>Screen reader: %1 (2 or more) pizzas, inside other sentences.</extracomment>
        <translation>
            <numerusform>%1 pizzas</numerusform>
            <numerusform>%1 pizzas</numerusform>
        </translation>
    </message>
    <message>
        <source>your shop</source>
        <extracomment>Screen reader: what stands on the block: the player&apos;s pizzeria.</extracomment>
        <translation>tu pizzería</translation>
    </message>
    <message>
        <source>the car</source>
        <extracomment>Screen reader: what stands on the block: the delivery car.</extracomment>
        <translation>el coche</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Screen reader: a block with nothing on it.</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Screen reader: %1 is a block (&quot;block 6, 5&quot;), %2 what is on it (a list).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Screen reader: an order board entry; %1 is the time it was phoned in, %2 the block, %3 &quot;1 pizza&quot; or &quot;3 pizzas&quot;.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Delivered %1 on time</source>
        <extracomment>Screen reader, spoken when it happens: %1 is &quot;1 pizza&quot; or &quot;3 pizzas&quot;.</extracomment>
        <translation>Entrega a tiempo: %1</translation>
    </message>
    <message>
        <source>Delivered %1 late</source>
        <extracomment>Screen reader, spoken when it happens: %1 is &quot;1 pizza&quot; or &quot;3 pizzas&quot;.</extracomment>
        <translation>Entrega con retraso: %1</translation>
    </message>
    <message>
        <source>Order lost: %1 at %2</source>
        <extracomment>Screen reader, spoken when an order waited too long: %1 is &quot;1 pizza&quot; or &quot;3 pizzas&quot;, %2 the block.</extracomment>
        <translation>Pedido perdido: %1 en la %2</translation>
    </message>
    <message>
        <source>New order: %1 to %2</source>
        <extracomment>Screen reader, spoken when a customer phones: %1 is &quot;1 pizza&quot; or &quot;3 pizzas&quot;, %2 the block.</extracomment>
        <translation>Nuevo pedido: %1 para la %2</translation>
    </message>
    <message>
        <source>The pizzas are baked: %1 ready</source>
        <extracomment>Screen reader, spoken when a batch comes out: %1 is how many pizzas are ready now.</extracomment>
        <translation>Pizzas horneadas. Listas: %1</translation>
    </message>
    <message>
        <source>The car is back at the shop</source>
        <extracomment>Screen reader, spoken when the car is back at the pizzeria.</extracomment>
        <translation>El coche ha vuelto a la pizzería</translation>
    </message>
    <message>
        <source>The day is over</source>
        <extracomment>Screen reader, spoken when the day ends.</extracomment>
        <translation>El día ha terminado</translation>
    </message>
    <message>
        <source>level %1</source>
        <extracomment>Screen reader: a help page heading&apos;s level; %1 is 1, 2 or 3.</extracomment>
        <translation>nivel %1</translation>
    </message>
    <message>
        <source>No orders</source>
        <extracomment>Screen reader: the next-order button was pressed while no order waits.</extracomment>
        <translation>No hay pedidos</translation>
    </message>
    <message>
        <source>The day has started</source>
        <extracomment>Screen reader, spoken when Start begins a day.</extracomment>
        <translation>El día ha empezado</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Screen reader, spoken when Pause stops the clock.</extracomment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>The day goes on</source>
        <extracomment>Screen reader, spoken when Restart goes on after a pause.</extracomment>
        <translation>El día sigue</translation>
    </message>
    <message>
        <source>no pizzas</source>
        <extracomment>Screen reader: no pizzas, inside other sentences (the car&apos;s or the shop&apos;s).</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>It is %1</source>
        <extracomment>Screen reader, the answer of the clock key (F2): %1 is the game&apos;s time, such as 6:07.</extracomment>
        <translation>Son las %1</translation>
    </message>
    <message>
        <source>The car is at the shop with %1</source>
        <extracomment>Screen reader, the answer of the car key (F3): %1 is &quot;no pizzas&quot;, &quot;1 pizza&quot; or &quot;3 pizzas&quot;.</extracomment>
        <translation>El coche está en la pizzería. En el coche: %1</translation>
    </message>
    <message>
        <source>The car is at %1 with %2</source>
        <extracomment>Screen reader, the answer of the car key (F3) while the car stands at a customer&apos;s block: %1 is the block (&quot;block 6, 5&quot;), %2 &quot;no pizzas&quot;, &quot;1 pizza&quot; or &quot;3 pizzas&quot;.</extracomment>
        <translation>El coche está en la %1. En el coche: %2</translation>
    </message>
    <message>
        <source>The car is driving to %1, now at %2, with %3</source>
        <extracomment>Screen reader, the answer of the car key (F3) while the car drives: %1 is where it goes, %2 where it is now (each &quot;block 6, 5&quot;, or &quot;your shop&quot;), %3 the pizzas it carries.</extracomment>
        <translation>El coche va en camino. Destino: %1, ahora: %2. En el coche: %3</translation>
    </message>
    <message>
        <source>Nothing in the oven; %1 ready</source>
        <extracomment>Screen reader, the answer of the oven key (F4) while nothing bakes: %1 is how many pizzas are ready at the shop (&quot;no pizzas&quot;, &quot;1 pizza&quot;, &quot;8 pizzas&quot;).</extracomment>
        <translation>El horno está vacío. Listas: %1</translation>
    </message>
    <message>
        <source>In the oven: %1, out at %2; %3 ready</source>
        <extracomment>Screen reader, the answer of the oven key (F4) while a batch bakes: %1 is the batch (&quot;3 pizzas&quot;), %2 the time it comes out, %3 how many are ready at the shop.</extracomment>
        <translation>En el horno: %1, hasta las %2. Listas: %3</translation>
    </message>
    <message>
        <source>The day has not started</source>
        <extracomment>Screen reader, the answer of the day key (F5), and of the car key, before a day is started.</extracomment>
        <translation>El día no ha empezado</translation>
    </message>
    <message>
        <source>The day is running, it is %1</source>
        <extracomment>Screen reader, the answer of the day key (F5) while the day runs: %1 is the time.</extracomment>
        <translation>El día está en marcha, son las %1</translation>
    </message>
    <message>
        <source>The day is paused at %1</source>
        <extracomment>Screen reader, the answer of the day key (F5) while the day is paused: %1 is the time.</extracomment>
        <translation>El día está en pausa, son las %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Screen reader: a block of the map where the map&apos;s cursor stands, said as briefly as possible: %1 is its column, %2 its row (numbers 1 to 20).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>order, %1, phoned %2</source>
        <extracomment>Screen reader: an order on a block, after the block&apos;s numbers and said as briefly as possible; %1 is &quot;1 pizza&quot; or &quot;3 pizzas&quot;, %2 the time it was phoned in, such as 6:05.</extracomment>
        <translation>pedido, %1, llamada a las %2</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Close</source>
        <extracomment>Browser page: the button that closes the help pages.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Crustopolis has closed. Thank you for playing!</source>
        <extracomment>Browser page: shown after Exit, above the button below.</extracomment>
        <translation>Crustopolis se ha cerrado. ¡Gracias por jugar!</translation>
    </message>
    <message>
        <source>Play again</source>
        <extracomment>Browser page: the button that starts the game again after Exit.</extracomment>
        <translation>Jugar otra vez</translation>
    </message>
    <message>
        <source>On this phone the map&apos;s blocks are small for fingers: tap an order on the board to drive there, the car to come home, and the oven&apos;s number to count the pizzas.</source>
        <extracomment>Browser page, on a phone&apos;s touch screen where the map&apos;s blocks are too small for a fingertip: how to play by the bigger controls instead. The note has a Close button.</extracomment>
        <translation>En este teléfono las manzanas del mapa son pequeñas para los dedos: toca un pedido en el tablero para ir allí, el coche para volver y el número del horno para contar las pizzas.</translation>
    </message>
    <message>
        <source>On this tablet the map&apos;s blocks are small for fingers: tap an order on the board to drive there, the car to come home, and the oven&apos;s number to count the pizzas.</source>
        <extracomment>Browser page: the same on a tablet&apos;s touch screen.</extracomment>
        <translation>En esta tableta las manzanas del mapa son pequeñas para los dedos: toca un pedido en el tablero para ir allí, el coche para volver y el número del horno para contar las pizzas.</translation>
    </message>
    <message>
        <source>Crustopolis could not start: its program did not load. Please reload the page.</source>
        <extracomment>Browser page: shown when the game&apos;s program could not be loaded (a network that broke off, a browser too old). The page shows it in every language, since it cannot tell which.</extracomment>
        <translation>Crustopolis no pudo arrancar: su programa no se cargó. Vuelve a cargar la página, por favor.</translation>
    </message>
    <message>
        <source>Crustopolis needs JavaScript to run in the browser.</source>
        <extracomment>Browser page: shown by a browser that runs no JavaScript, in every language one below the other.</extracomment>
        <translation>Crustopolis necesita JavaScript para funcionar en el navegador.</translation>
    </message>
    <message>
        <source>Crustopolis</source>
        <extracomment>Browser page: the game&apos;s name where a phone or a desktop lists it once installed, under its icon (about 12 letters show there).</extracomment>
        <translation>Crustopolis</translation>
    </message>
    <message>
        <source>Run a pizza shop for one day: bake, load the car and deliver across the city.</source>
        <extracomment>Browser page: a line about the game where a browser offers to install it.</extracomment>
        <translation>Lleva una pizzería durante un día: hornea pizzas, carga el coche y repártelas por toda la ciudad.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Crustopolis</source>
        <extracomment>Screen reader: the About window&apos;s name.
----------
About window: what a screen reader calls the panel above; spoken, never shown.</extracomment>
        <translation>Acerca de Crustopolis</translation>
    </message>
    <message>
        <source>Crustopolis</source>
        <extracomment>A window&apos;s title, in its title bar and the taskbar.</extracomment>
        <translation>Crustopolis</translation>
    </message>
    <message>
        <source>Crustopolis is free from Brightwick. Enjoy it, and share it with your friends! Visit Brightwick&apos;s web site for more children&apos;s software and for programming tutorials. Try Moonbase Math, where sums land rockets, and Word Garden, where good spelling grows flowers.</source>
        <extracomment>About window: the text of a 273 x 145 px panel, in Comic Sans MS 9.75 pt italic, wrapped in lines. It must fit: the caption test measures it. Moonbase Math and Word Garden are names of other games and stay as they are.</extracomment>
        <translation>Crustopolis es un regalo de Brightwick. ¡Disfrútalo y compártelo con tus amigos! En la web de Brightwick hay más juegos para niños y cursos de programación. Prueba Moonbase Math, donde las sumas hacen aterrizar cohetes, y Word Garden, donde la buena ortografía hace crecer flores.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>About window: a button, 65 x 33 px, in MS Sans Serif 8.25 pt bold. It must fit: the caption test measures it. The letter after &amp; is the button&apos;s Alt key; keep it distinct from the buttons shown with it (translations/glossary.md).</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Visit Brightwick&apos;s Web Site</source>
        <extracomment>About window: a button, 181 x 21 px, in MS Sans Serif 8.25 pt bold. It must fit: the caption test measures it. The letter after &amp; is the button&apos;s Alt key; keep it distinct from the buttons shown with it (translations/glossary.md).</extracomment>
        <translation>&amp;Web de Brightwick</translation>
    </message>
    <message>
        <source>Brightwick logo</source>
        <extracomment>About window: what a screen reader calls this picture; spoken, never shown.</extracomment>
        <translation>Logotipo de Brightwick</translation>
    </message>
    <message>
        <source>software for bright kids</source>
        <extracomment>About window: the line under &quot;Brightwick&quot; in the maker&apos;s logo, white on dark blue, 12 px bold on a picture 180 px wide; a longer line is drawn smaller.</extracomment>
        <translation>software para mentes brillantes</translation>
    </message>
</context>
<context>
    <name>frmPizza</name>
    <message>
        <source>Time %1</source>
        <extracomment>Screen reader: the clock&apos;s name and value; %1 is the time, such as 6:13.</extracomment>
        <translation>Hora %1</translation>
    </message>
    <message>
        <source>Sales %1</source>
        <extracomment>Screen reader: the day&apos;s sales so far; %1 is the amount, such as $85.</extracomment>
        <translation>Ventas %1</translation>
    </message>
    <message>
        <source>Pizzas ready %1</source>
        <extracomment>Screen reader: %1 is how many baked pizzas wait at the shop.</extracomment>
        <translation>Pizzas listas %1</translation>
    </message>
    <message>
        <source>Pizzas in car %1</source>
        <extracomment>Screen reader: %1 is how many pizzas the car holds.</extracomment>
        <translation>Pizzas en el coche %1</translation>
    </message>
    <message>
        <source>Pizzas to bake %1</source>
        <extracomment>Screen reader: the oven&apos;s count; %1 is how many pizzas the next batch will have.</extracomment>
        <translation>Pizzas para hornear %1</translation>
    </message>
    <message>
        <source>Car target %1</source>
        <extracomment>Screen reader: the block Go sends the car to; %1 is the block, such as (6,14).</extracomment>
        <translation>Destino del coche %1</translation>
    </message>
    <message>
        <source>Order board columns: Time, Location, Pizzas</source>
        <extracomment>Screen reader: the order board&apos;s column headings, read as one name.</extracomment>
        <translation>Columnas del tablero de pedidos: hora, manzana, pizzas</translation>
    </message>
    <message>
        <source>Car message</source>
        <extracomment>Screen reader: the car&apos;s message panel&apos;s name while it is empty.
----------
Main window: what a screen reader calls this label; spoken, never shown.</extracomment>
        <translation>Mensaje del coche</translation>
    </message>
    <message>
        <source>Crustopolis</source>
        <extracomment>A window&apos;s title, in its title bar and the taskbar.</extracomment>
        <translation>Crustopolis</translation>
    </message>
    <message>
        <source> Time  Location  Pizzas</source>
        <extracomment>Main window: the order board&apos;s column headings, 233 x 17 px, in Courier New 9.75 pt bold: each heading starts above its column (the time, the place, the pizzas).</extracomment>
        <translation> Hora  Manzana   Pizzas</translation>
    </message>
    <message>
        <source>Pizzas in Car:</source>
        <extracomment>Main window: a label, 81 x 33 px, in Arial 9.75 pt bold. It must fit: the caption test measures it.</extracomment>
        <translation>Pizzas en
el coche:</translation>
    </message>
    <message>
        <source>Sales</source>
        <extracomment>Main window: a frame&apos;s caption, 113 x 57 px, in Arial 12 pt bold. It must fit: the caption test measures it.</extracomment>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Main window: a frame&apos;s caption, 121 x 57 px, in Arial 12 pt bold. It must fit: the caption test measures it.</extracomment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Pizza Oven</source>
        <extracomment>Main window: a frame&apos;s caption, 113 x 73 px, in Arial 11.25 pt bold. It must fit: the caption test measures it.</extracomment>
        <translation>Horno</translation>
    </message>
    <message>
        <source>Pizzas Ready</source>
        <extracomment>Main window: a frame&apos;s caption, 121 x 73 px, in Arial 11.25 pt bold. It must fit: the caption test measures it.</extracomment>
        <translation>Pizzas listas</translation>
    </message>
    <message>
        <source>Load Car</source>
        <extracomment>Main window: the button that puts the ready pizzas in the car (89 x 33 px, Arial 11.25 pt bold).
----------
Main window: a button, 89 x 33 px, in Arial 11.25 pt bold. It must fit: the caption test measures it.</extracomment>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Bake</source>
        <extracomment>Main window: the oven&apos;s small button that starts baking (41 x 33 px).
----------
Main window: a button, 41 x 33 px, in the window&apos;s own font. It must fit: the caption test measures it.</extracomment>
        <translation>¡Ya!</translation>
    </message>
    <message>
        <source>Go</source>
        <extracomment>Main window: the small button that sends the car to the target block (49 x 15 px).
----------
Main window: a button, 49 x 15 px, in the window&apos;s own font. It must fit: the caption test measures it.</extracomment>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>Main window: the small button that sends the car back to the shop (49 x 15 px).
----------
Main window: a button, 49 x 15 px, in the window&apos;s own font. It must fit: the caption test measures it.</extracomment>
        <translation>Volver</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Main window: the first button (73 x 33 px, Comic Sans MS 12 pt) before a day. The letter after &amp; is its Alt key; keep the keys of the buttons shown together distinct (translations/glossary.md).
----------
Main window: a button, 73 x 33 px, in Comic Sans MS 12 pt. It must fit: the caption test measures it. The letter after &amp; is the button&apos;s Alt key; keep it distinct from the buttons shown with it (translations/glossary.md).</extracomment>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Main window: the first button while the day runs (73 x 33 px, Comic Sans MS 12 pt); &amp; marks its Alt key.</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <extracomment>Main window: the first button while the day is paused, to go on (73 x 33 px, Comic Sans MS 12 pt); &amp; marks its Alt key.</extracomment>
        <translation>&amp;Seguir</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>Main window: the second button while the day runs; it ends the day (73 x 33 px, Comic Sans MS 12 pt); &amp; marks its Alt key.</extracomment>
        <translation>&amp;Fin</translation>
    </message>
    <message>
        <source>&amp;Info?</source>
        <extracomment>Main window: a button, 73 x 33 px, in Comic Sans MS 12 pt. It must fit: the caption test measures it. The letter after &amp; is the button&apos;s Alt key; keep it distinct from the buttons shown with it (translations/glossary.md).</extracomment>
        <translation>¿&amp;Info?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Main window: a button, 73 x 33 px, in Comic Sans MS 12 pt. It must fit: the caption test measures it. The letter after &amp; is the button&apos;s Alt key; keep it distinct from the buttons shown with it (translations/glossary.md).</extracomment>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Main window: the second button before the first day; the same as &amp;Exit with another Alt key, x (73 x 33 px).
----------
Main window: a button, 73 x 33 px, in Comic Sans MS 12 pt. It must fit: the caption test measures it. The letter after &amp; is the button&apos;s Alt key; keep it distinct from the buttons shown with it (translations/glossary.md).</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Main window: the second button between days; it ends the game (73 x 33 px, Comic Sans MS 12 pt); &amp; marks its Alt key.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Telephone</source>
        <extracomment>Main window: what a screen reader calls this picture; spoken, never shown.</extracomment>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Car panel</source>
        <extracomment>Main window: what a screen reader calls this panel; spoken, never shown.</extracomment>
        <translation>Panel del coche</translation>
    </message>
    <message>
        <source>Delivery car</source>
        <extracomment>Main window: what a screen reader calls this picture; spoken, never shown.</extracomment>
        <translation>Coche de reparto</translation>
    </message>
    <message>
        <source>Car going north or south</source>
        <extracomment>Main window: what a screen reader calls this picture; spoken, never shown.</extracomment>
        <translation>Coche hacia el norte o el sur</translation>
    </message>
    <message>
        <source>Car going east or west</source>
        <extracomment>Main window: what a screen reader calls this picture; spoken, never shown.</extracomment>
        <translation>Coche hacia el este o el oeste</translation>
    </message>
    <message>
        <source>City map</source>
        <extracomment>Main window: what a screen reader calls the city map; spoken, never shown.
----------
Screen reader: the map&apos;s name; the help calls it the map too.</extracomment>
        <translation>Mapa de la ciudad</translation>
    </message>
    <message>
        <source>Order board</source>
        <extracomment>Main window: what a screen reader calls the order board; spoken, never shown.</extracomment>
        <translation>Tablero de pedidos</translation>
    </message>
    <message>
        <source>Pizzas to bake</source>
        <extracomment>Main window: what a screen reader calls these arrows; spoken, never shown.</extracomment>
        <translation>Pizzas para hornear</translation>
    </message>
    <message>
        <source>Target column</source>
        <extracomment>Main window: what a screen reader calls these arrows; spoken, never shown.</extracomment>
        <translation>Columna de destino</translation>
    </message>
    <message>
        <source>Target row</source>
        <extracomment>Main window: what a screen reader calls these arrows; spoken, never shown.</extracomment>
        <translation>Fila de destino</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>Main window: what a screen reader calls this line; spoken, never shown.</extracomment>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Car at Crustopolis:
%1</source>
        <extracomment>The car&apos;s message panel (153 x 73 px, Comic Sans MS 12 pt, at most 3 lines; the fit test measures every form) at the start of a day. %1 is the shop&apos;s block, such as (6,14), written in the Numbers form. The car is at the pizzeria, not at the city of Crustopolis.</extracomment>
        <translation>Coche en la pizzería:
%1</translation>
    </message>
    <message>
        <source>Car Going To:
%1</source>
        <extracomment>The car&apos;s message while it drives to a customer; %1 is the target block, in the Numbers form. 153 x 73 px, Comic Sans MS 12 pt.</extracomment>
        <translation>El coche va a:
%1</translation>
    </message>
    <message>
        <source>Car Returning
To Crustopolis:
%1</source>
        <extracomment>The car&apos;s message while it drives back; %1 is the shop&apos;s block, in the Numbers form. 153 x 73 px, Comic Sans MS 12 pt, 3 lines.</extracomment>
        <translation>El coche vuelve
a la pizzería:
%1</translation>
    </message>
    <message>
        <source>Car at Crustopolis
%1</source>
        <extracomment>The car&apos;s message when it is back at the pizzeria; %1 is the shop&apos;s block. 153 x 73 px, Comic Sans MS 12 pt.</extracomment>
        <translation>Coche en la pizzería
%1</translation>
    </message>
    <message>
        <source>Car at %1</source>
        <extracomment>The first line of the car&apos;s message at a customer&apos;s block; %1 is the block, in the Numbers form. 153 px wide, Comic Sans MS 12 pt.</extracomment>
        <translation>Coche en %1</translation>
    </message>
    <message>
        <source>No Pizza Wanted</source>
        <extracomment>The car&apos;s message, second line: nobody at this block ordered a pizza. 153 px wide, Comic Sans MS 12 pt.</extracomment>
        <translation>Aquí no hay pedido</translation>
    </message>
    <message>
        <source>Not Enough Pizzas</source>
        <extracomment>The car&apos;s message, second line: the car holds fewer pizzas than the order. 153 px wide, Comic Sans MS 12 pt.</extracomment>
        <translation>Faltan pizzas</translation>
    </message>
    <message>
        <source>Delivered 1 Pizza</source>
        <extracomment>The car&apos;s message, second line, after delivering one pizza. 153 px wide, Comic Sans MS 12 pt.</extracomment>
        <translation>1 pizza entregada</translation>
    </message>
    <message numerus="yes">
        <source>Delivered %1 Pizzas</source>
        <extracomment>The car&apos;s message, second line; %1 is the number of pizzas delivered (2 to 10). 153 px wide.</extracomment>
        <translation>
            <numerusform>%1 pizzas entregadas</numerusform>
            <numerusform>%1 pizzas entregadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Late Delivery!</source>
        <extracomment>The car&apos;s message, last line: the order was delivered after its time. 153 px wide.</extracomment>
        <translation>¡Con retraso!</translation>
    </message>
    <message>
        <source>On-Time Delivery</source>
        <extracomment>The car&apos;s message, last line: the order was delivered in time. 153 px wide.</extracomment>
        <translation>¡A tiempo!</translation>
    </message>
    <message>
        <source>1 Pizza
Out At %1</source>
        <extracomment>The oven&apos;s message while one pizza bakes (97 x 41 px, Arial 12 pt bold, 2 lines); %1 is the time it comes out, such as 6:45.</extracomment>
        <translation>1 pizza
a las %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 Pizzas
Out At %2</source>
        <extracomment>The oven&apos;s message while a batch bakes (97 x 41 px, Arial 12 pt bold, 2 lines); %1 is how many (2 to 8), %2 the time they come out, such as 6:45.</extracomment>
        <translation>
            <numerusform>%1 pizzas
a las %2</numerusform>
            <numerusform>%1 pizzas
a las %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Next order</source>
        <extracomment>Main window: an unseen button (a screen reader reads it) that moves the map&apos;s cursor to the next order on the board, for a player who uses only Tab and Space.</extracomment>
        <translation>Siguiente pedido</translation>
    </message>
</context>
<context>
    <name>frmSales</name>
    <message>
        <source>%1: %2</source>
        <extracomment>Screen reader: a result read with its caption; %1 is the caption (&quot;Total Sales&quot;), %2 the amount.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sales Results</source>
        <extracomment>A window&apos;s title, in its title bar and the taskbar.</extracomment>
        <translation>Resultados del día</translation>
    </message>
    <message>
        <source>Crustopolis</source>
        <extracomment>Results window: a label, 217 x 41 px, in Comic Sans MS 24 pt bold. It must fit: the caption test measures it.</extracomment>
        <translation>Crustopolis</translation>
    </message>
    <message>
        <source>Start - 6:00</source>
        <extracomment>Results window: a label, 89 x 25 px, in Times New Roman 14.25 pt. It must fit: the caption test measures it.</extracomment>
        <translation>De 6:00</translation>
    </message>
    <message>
        <source>Sales</source>
        <extracomment>Results window: a label, 113 x 25 px, in Arial 14.25 pt bold. It must fit: the caption test measures it.</extracomment>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>Costs</source>
        <extracomment>Results window: a label, 113 x 25 px, in Arial 14.25 pt bold. It must fit: the caption test measures it.</extracomment>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <extracomment>Results window: a label, 145 x 17 px, in Arial 9.75 pt. It must fit: the caption test measures it.</extracomment>
        <translation>Total de ventas</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <extracomment>Results window: a label, 145 x 17 px, in Arial 9.75 pt. It must fit: the caption test measures it.</extracomment>
        <translation>Total de gastos</translation>
    </message>
    <message>
        <source>Total Profit</source>
        <extracomment>Results window: a label, 89 x 25 px, in Arial 12 pt. It must fit: the caption test measures it.</extracomment>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Hourly Profit</source>
        <extracomment>Results window: a label, 89 x 25 px, in Arial 12 pt. It must fit: the caption test measures it.</extracomment>
        <translation>Por hora</translation>
    </message>
    <message>
        <source>Return to Crustopolis</source>
        <extracomment>Results window: a button, 177 x 25 px, in Arial 9.75 pt. It must fit: the caption test measures it.</extracomment>
        <translation>Volver a Crustopolis</translation>
    </message>
    <message>
        <source>Title band</source>
        <extracomment>Results window: what a screen reader calls the coloured band behind the title; spoken, never shown.</extracomment>
        <translation>Banda del título</translation>
    </message>
    <message>
        <source>Pizza</source>
        <extracomment>Results window: what a screen reader calls the pizza pictures beside the title; spoken, never shown.</extracomment>
        <translation>Pizza</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>Results window: what a screen reader calls this line; spoken, never shown.</extracomment>
        <translation>Línea</translation>
    </message>
    <message>
        <source>End - %1</source>
        <extracomment>Results window: when the day ended (97 x 17 px, Times New Roman 14.25 pt); %1 is a time such as 11:00.</extracomment>
        <translation>a %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 On-Time Deliveries</source>
        <extracomment>Results window: %1 is the number of pizzas delivered in time, with a space before it (145 x 17 px, Arial 9.75 pt).</extracomment>
        <translation>
            <numerusform>%1 a tiempo</numerusform>
            <numerusform>%1 a tiempo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Late Deliveries</source>
        <extracomment>Results window: %1 is the number of pizzas delivered late (145 x 17 px, Arial 9.75 pt).</extracomment>
        <translation>
            <numerusform>%1 con retraso</numerusform>
            <numerusform>%1 con retraso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Pizzas Baked</source>
        <extracomment>Results window: %1 is the number of pizzas baked (145 x 17 px, Arial 9.75 pt).</extracomment>
        <translation>
            <numerusform>%1 pizza horneada</numerusform>
            <numerusform>%1 pizzas horneadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Units Driven</source>
        <extracomment>Results window: %1 is how many blocks the car drove (145 x 17 px, Arial 9.75 pt).</extracomment>
        <translation>
            <numerusform>%1 manzana de ruta</numerusform>
            <numerusform>%1 manzanas de ruta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Missed Deliveries</source>
        <extracomment>Results window: %1 counts pizzas ordered but never delivered, not orders (145 x 17 px, Arial 9.75 pt).</extracomment>
        <translation>
            <numerusform>%1 pizza perdida</numerusform>
            <numerusform>%1 pizzas perdidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Played at slow pace</source>
        <extracomment>Results window, under the day&apos;s times when it was played with --pace slow (game minutes twice as long): 217 x 17 px, Arial 9.75 pt bold.</extracomment>
        <translation>Jugado a ritmo lento</translation>
    </message>
    <message>
        <source>Played at slower pace</source>
        <extracomment>Results window, under the day&apos;s times when it was played with --pace slower (game minutes three times as long): 217 x 17 px, Arial 9.75 pt bold.</extracomment>
        <translation>Jugado a ritmo muy lento</translation>
    </message>
</context>
<context>
    <name>windows::HelpViewer</name>
    <message>
        <source>&lt;h2&gt;Oops! The help pages are missing.&lt;/h2&gt;&lt;p&gt;Crustopolis could not open its help file &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;It should be in the same folder as the game. The game goes on as before; ask a grown-up to put the help file back.&lt;/p&gt;&lt;p&gt;&lt;small&gt;Looked for: %2&lt;/small&gt;&lt;/p&gt;</source>
        <extracomment>The help window&apos;s page when its file cannot be read (HTML; keep the tags). %1 is the file&apos;s name, %2 the full path looked for.</extracomment>
        <translation>&lt;h2&gt;¡Vaya! Faltan las páginas de ayuda.&lt;/h2&gt;&lt;p&gt;Crustopolis no pudo abrir su archivo de ayuda &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Debería estar en la misma carpeta que el juego. El juego sigue como antes; pide a un adulto que vuelva a poner el archivo de ayuda.&lt;/p&gt;&lt;p&gt;&lt;small&gt;Buscado en: %2&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Crustopolis Help</source>
        <extracomment>The help window&apos;s title, in its title bar and the taskbar.</extracomment>
        <translation>Ayuda de Crustopolis</translation>
    </message>
</context>
</TS>
