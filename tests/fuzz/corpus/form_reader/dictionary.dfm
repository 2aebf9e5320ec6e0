object Form1: TForm1
  object AdsConnectionRootDataPath: TAdsConnection
    ConnectPath = 'data\practice.add'
    LoginPrompt = True
    Username = 'adssys'
    Password = ''
    IsConnected = True
  end
end
